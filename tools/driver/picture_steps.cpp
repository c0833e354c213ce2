/*
 * Adds the `shot` step, which captures the screen and saves it as a PNG under the given name.
 */
#include "engine/backends/window.h"
#include "engine/base/context.h"
#include "engine/render/picture_files.h"
#include "steps.h"

namespace hg {
namespace {

// shot FILE.png
void Shot(Driver&, const ScriptLine& line) {
  Use<Window>();
  SavePng(Use<Screen>().Capture(), line.Word(0));
}

}  // namespace

HG_AT_STARTUP(Steps::Add("shot", Shot))

}  // namespace hg
