#include "wordlist/entry_reader.h"

#include "wordlist/field_splitter.h"

namespace tangocho {

namespace {

// Hands each line to the sink as the entry its fields make.
struct SlashEntries {
  EntrySink& sink;

  void operator()(const Line& line) const {
    ListEntry entry;
    entry.fields = SplitLine(line.text());
    entry.line = line.number;
    entry.slash_line = &line;
    sink.OnEntry(entry);
  }
};

}  // namespace

void EntryReader::Feed(std::string_view raw, EntrySink& sink) {
  lines_.Feed(raw, SlashEntries{sink});
}

void EntryReader::Finish(EntrySink& sink) { lines_.Finish(SlashEntries{sink}); }

}  // namespace tangocho
