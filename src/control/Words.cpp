// The registry of the catalogues and the choice of one by language.
#include "control/Words.h"

#include <algorithm>

namespace tobrik {

// Each catalogue file's registration, as the build lists them (control/Catalogues.inc).
#define TOBRIK_CATALOGUE(file) void Register##file(CatalogueRegistry& registry);
#include "control/Catalogues.inc"
#undef TOBRIK_CATALOGUE

CatalogueRegistry::Entry& CatalogueRegistry::Of(Language language) {
  // Finds the language's entry or creates it, so messages and captions may register in either
  // order and still meet in one entry.
  for (Entry& entry : entries_)
    if (entry.language == language) return entry;
  // Adding an entry can move the others in the vector, so a reference returned earlier must not be
  // kept across this.
  Entry& entry = entries_.emplace_back();
  // Language is a view, so the entry keeps its own copy of the code.
  entry.language = std::string(language);
  return entry;
}

void CatalogueRegistry::AddMessages(Language language, Wording words, const LinkWords& link, const ConsoleHelp& help) {
  Entry& entry = Of(language);
  entry.words = words;
  // Only the addresses are stored: link and help must outlive the registry.
  entry.link = &link;
  entry.help = &help;
}

void CatalogueRegistry::AddCaptions(Language language, CaptionWording captions) { Of(language).captions = captions; }

const CatalogueRegistry::Entry* CatalogueRegistry::Find(Language language) const {
  for (const Entry& entry : entries_)
    if (entry.language == language) return &entry;
  return nullptr;
}

const CatalogueRegistry& Catalogues() {
  // Built on the first call and constant afterwards, so pointers to its entries stay valid.
  static const CatalogueRegistry registry = [] {
    CatalogueRegistry r;
// The same list as above, but here each line expands to a call instead of a declaration.
#define TOBRIK_CATALOGUE(file) Register##file(r);
#include "control/Catalogues.inc"
#undef TOBRIK_CATALOGUE
    return r;
  }();
  return registry;
}

namespace {
// A language with both of its catalogues.
const CatalogueRegistry::Entry* Complete(Language language) {
  const CatalogueRegistry::Entry* entry = Catalogues().Find(language);
  // A language with just messages or just captions counts as absent, so callers need no null
  // checks of their own.
  return entry && entry->words && entry->link && entry->help && entry->captions ? entry : nullptr;
}
const CatalogueRegistry::Entry& Chosen(Language language) {
  const CatalogueRegistry::Entry* entry = Complete(language);
  // Slovak is the fallback and is dereferenced unchecked, so both of its catalogues must be
  // registered.
  return entry ? *entry : *Complete(Slovak);
}
}  // namespace

std::vector<std::string> Languages() {
  std::vector<std::string> codes;
  for (const auto& entry : Catalogues().Entries())
    if (Complete(entry.language)) codes.push_back(entry.language);
  // Entries stand in registration order; sorting makes the result independent of it: "sk", "en"
  // becomes "en", "sk".
  std::sort(codes.begin(), codes.end());
  return codes;
}

bool KnownLanguage(Language language) { return Complete(language) != nullptr; }

std::string Words(const Message& message, Language language, const DecimalFormat& format) {
  return Chosen(language).words(message, format);
}

Wording WordingOf(Language language) { return Chosen(language).words; }

const LinkWords& LinkWordsOf(Language language) { return *Chosen(language).link; }

const ConsoleHelp& ConsoleHelpOf(Language language) { return *Chosen(language).help; }

std::string_view CaptionOf(Ctl control, Language language) {
  // A control without words of its own in the language (a number, nothing) keeps the table's caption.
  const std::string_view caption = Chosen(language).captions(control);
  return caption.empty() ? Info(control).caption : caption;
}

}  // namespace tobrik
