#ifndef TANGOCHO_CLI_OPTION_SCANNER_H_
#define TANGOCHO_CLI_OPTION_SCANNER_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tangocho {

// One option the command line knows.
struct OptionRule {
  std::string_view long_name;  // without "--"; empty for none
  char short_name;             // '\0' for none
  bool takes_value;
  int id;
};

// Reads a command line the way GNU tools read theirs, one option at a
// time, and words its mistakes the way glibc's getopt_long does, the same
// on every system: options and operands in any order; "--" ends the
// options; "-" is an operand; short options cluster ("-qn", "-osite");
// a long option may be shortened to any prefix no other shares, takes
// its value after '=' or as the next argument, and an exact name beats
// a longer one it is the prefix of.
class OptionScanner {
 public:
  // `args` are the arguments after the program's name.
  OptionScanner(std::span<const OptionRule> options,
                std::vector<std::string> args)
      : options_(options), args_(std::move(args)) {}

  enum class Step { kOption, kEnd, kError };
  // The next option, with its id and value; kEnd when none is left (the
  // operands are then all known); kError with the message (without the
  // program's name) for one that makes no sense.
  Step Next(int* id, std::string* value, std::string* error);

  const std::vector<std::string>& operands() const { return operands_; }

 private:
  Step Long(std::string_view body, int* id, std::string* value,
            std::string* error);
  Step Short(int* id, std::string* value, std::string* error);

  std::span<const OptionRule> options_;
  std::vector<std::string> args_;
  size_t next_ = 0;
  std::string cluster_;  // the short options of an argument not yet read
  bool only_operands_ = false;
  std::vector<std::string> operands_;
};

}  // namespace tangocho

#endif  // TANGOCHO_CLI_OPTION_SCANNER_H_
