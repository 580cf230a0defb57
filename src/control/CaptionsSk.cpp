// The Slovak captions: those of the control table itself, the program's first language.
#include "control/Words.h"

namespace tobrik {

namespace {
std::string_view SlovakCaption(Ctl control) { return Info(control).caption; }
}  // namespace

void RegisterCaptionsSk(CatalogueRegistry& registry) { registry.AddCaptions(Slovak, &SlovakCaption); }

}  // namespace tobrik
