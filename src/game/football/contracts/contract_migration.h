#pragma once

namespace hg {

class Value;

// Rewrites a saved PlayerContracts record from when there was one contract and a class for every clause.
void MigrateContractsToVersion1(Value& json);

}  // namespace hg
