#pragma once

#include <string>
#include <string_view>

#include "engine/graph/blackboard.h"
#include "engine/reflect/value.h"

// Quests name townspeople, items, places and signals that the rest of the content defines. A task checks its names as
// its file is read, so that a misspelt one refuses the file with its place and the name instead of doing nothing in
// the middle of a story. A name that comes from a variable is only known as the quest runs, and is not checked.
namespace hg::QuestNames {

// The field as written in the task `written`, which may be the shorthand value itself.
ValueRef FieldOf(ValueRef written, std::string_view field);

void RequireNpc(ValueRef written, std::string_view field, const Param<std::string>& id);
void RequireItem(ValueRef written, std::string_view field, const Param<std::string>& name);
void RequireWorldSetup(ValueRef written, std::string_view field, const Param<std::string>& id);
// A screen of the UI storage, by its id. One that only a scene registers cannot be named.
void RequireScreen(ValueRef written, std::string_view field, const Param<std::string>& id);
// Both must be constants of one group of the signal library; a variable for either skips the check.
void RequireSignal(ValueRef written, std::string_view signalField, const Param<std::string>& groupId,
                   const Param<std::string>& signalId);

}  // namespace hg::QuestNames
