/*
 * Names a flash's texts, picture and requirements for reflection under short lower-case keys; the
 * two dates are not among them, so a flash's schedule is set elsewhere.
 */
#include "game/football/news_flash.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"

namespace hg {

void NewsFlashData::Describe(Type<NewsFlashData>& type) {
  type.Field("title", &NewsFlashData::NewsTitleText).Field("info", &NewsFlashData::NewsInfoText);
  type.Field("image", &NewsFlashData::NewsImage).Field("requirements", &NewsFlashData::Requirements);
}

void NewsFlashDataLibrary::Describe(Type<NewsFlashDataLibrary>& type) {
  type.Field("flashes", &NewsFlashDataLibrary::NewsFlashes);
}
HG_REGISTER(NewsFlashDataLibrary, Asset)

}  // namespace hg
