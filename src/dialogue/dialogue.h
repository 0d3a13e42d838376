#ifndef TANGOCHO_DIALOGUE_DIALOGUE_H_
#define TANGOCHO_DIALOGUE_DIALOGUE_H_

#include <functional>
#include <optional>
#include <string>

#include "dialogue/banner.h"
#include "platform/host.h"
#include "site/site_options.h"

namespace tangocho {

constexpr int kDialogueDone = 0;
constexpr int kDialogueNoWordList = 1;
constexpr int kDialogueUsage = 2;

struct DialogueOptions {
  BannerCharset banner_charset = BannerCharset::kShiftJis;
  // The folder the site goes into, made when missing; nullopt for the
  // current folder. Messages keep the bare page names either way.
  std::optional<std::string> output_folder;
  // How the list is read and what its pages are; the dialogue writes the
  // files and tells no warnings whatever it says.
  SiteOptions site;
  // Told the usage error of options that the typed name's format cannot
  // take (--header with a list in the slash format, say); the dialogue
  // then ends with kDialogueUsage and writes nothing.
  std::function<void(const std::string&)> usage_error;
};

// The classic face of the program, reaching the world through `host`:
// the banner, the prompt, the word list's name read from the console, the site built with its messages in
// the classic words, and "Done...". Returns the exit status:
// kDialogueNoWordList when the list cannot be opened or read in either
// pass (or no name was typed, or the output folder cannot be made),
// kDialogueUsage when the options do not fit the typed list's format,
// kDialogueDone otherwise. A file that cannot be created or written is
// reported and the run goes on.
int RunDialogue(Host& host, const DialogueOptions& options);

}  // namespace tangocho

#endif  // TANGOCHO_DIALOGUE_DIALOGUE_H_
