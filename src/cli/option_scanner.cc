/*
 * Reads the arguments one option per call. Next first uses up what is left of a short option
 * cluster, then walks on through the arguments, sets operands aside and hands anything else that
 * starts with a dash to Long or Short. Both look the option up in options_ and may advance next_
 * to take the following argument as its value, so next_ and cluster_ carry the position between
 * calls.
 */
#include "cli/option_scanner.h"

#include "cli/messages.h"

namespace tangocho {

namespace {

std::string Quoted(std::string_view option) {
  std::string text = "'";
  text.append(ShownName(option)).push_back('\'');
  return text;
}

std::string LongName(const OptionRule& option) {
  return "--" + std::string(option.long_name);
}

}  // namespace

OptionScanner::Step OptionScanner::Next(int* id, std::string* value,
                                        std::string* error) {
  value->clear();
  if (!cluster_.empty()) return Short(id, value, error);
  while (next_ < args_.size()) {
    const std::string& arg = args_[next_++];
    if (only_operands_ || arg.size() < 2 || arg[0] != '-') {
      operands_.push_back(arg);  // "-" too: standard input
    } else if (arg == "--") {
      only_operands_ = true;
    } else if (arg.starts_with("--")) {
      return Long(std::string_view(arg).substr(2), id, value, error);
    } else {
      cluster_ = arg.substr(1);
      return Short(id, value, error);
    }
  }
  return Step::kEnd;
}

OptionScanner::Step OptionScanner::Long(std::string_view body, int* id,
                                        std::string* value,
                                        std::string* error) {
  const size_t equals = body.find('=');
  // Without '=' the position is npos, and substr then gives the whole body.
  const std::string_view name = body.substr(0, equals);
  const OptionRule* found = nullptr;
  std::vector<const OptionRule*> candidates;
  for (const OptionRule& option : options_) {
    // An empty name, as in "--=x", is a prefix of every long name; skipped here, it ends as
    // unrecognized rather than ambiguous.
    if (option.long_name.empty() || name.empty()) continue;
    if (option.long_name == name) {
      found = &option;
      break;
    }
    if (option.long_name.starts_with(name)) candidates.push_back(&option);
  }
  if (!found && candidates.size() == 1) found = candidates.front();
  if (!found && candidates.size() > 1) {
    *error = "option " + Quoted("--" + std::string(name)) +
             " is ambiguous; possibilities:";
    for (const OptionRule* option : candidates) {
      *error += " " + Quoted(LongName(*option));
    }
    return Step::kError;
  }
  if (!found) {
    *error = "unrecognized option " + Quoted("--" + std::string(body));
    return Step::kError;
  }
  *id = found->id;
  if (equals != std::string_view::npos) {
    if (!found->takes_value) {
      *error = "option " + Quoted(LongName(*found)) +
               " doesn't allow an argument";
      return Step::kError;
    }
    *value = body.substr(equals + 1);
  } else if (found->takes_value) {
    // The next argument is taken whatever it looks like, even "--" or one that starts with a dash.
    if (next_ == args_.size()) {
      *error = "option " + Quoted(LongName(*found)) + " requires an argument";
      return Step::kError;
    }
    *value = args_[next_++];
  }
  return Step::kOption;
}

OptionScanner::Step OptionScanner::Short(int* id, std::string* value,
                                         std::string* error) {
  const char c = cluster_.front();
  cluster_.erase(0, 1);
  for (const OptionRule& option : options_) {
    // A NUL in the cluster must not match the rules whose '\0' means no short name.
    if (option.short_name != c || c == '\0') continue;
    *id = option.id;
    if (!option.takes_value) return Step::kOption;
    if (!cluster_.empty()) {
      *value = std::move(cluster_);
      // A moved-from string has unspecified contents, and any left would be read as options by the
      // next call.
      cluster_.clear();
    } else if (next_ < args_.size()) {
      *value = args_[next_++];
    } else {
      *error = "option " + Quoted(std::string("-") + c) +
               " requires an argument";
      return Step::kError;
    }
    return Step::kOption;
  }
  // Drops the rest of the cluster, so a call after the error goes on with the next argument.
  cluster_.clear();
  *error = "invalid option -- " + Quoted(std::string(1, c));
  return Step::kError;
}

}  // namespace tangocho
