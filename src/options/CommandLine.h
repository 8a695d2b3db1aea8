// What both commands share on their command line: --help and --version, paths from a drive's root
// taken as paths, the exit statuses, and a usage error told as the usage line and why.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

inline constexpr int ExitDone = 0;
inline constexpr int ExitFailed = 1;
inline constexpr int ExitUsage = 2;
// Done, from a report that held no wellpath: a script must be able to tell an empty CIR file or
// map from a real one.
inline constexpr int ExitNoWellpath = 3;

class TCommandLine {
public:
  // Name as the user types it ("kestovar-map"); Usage the line a usage error begins with;
  // ExitStatuses the help's closing sentence.
  TCommandLine(const std::string& Name, const std::string& Description, std::string Usage,
               const std::string& ExitStatuses);

  CLI::App& App() { return App_; }

  // Reads the arguments, then Check looks at them together, throwing CLI::ValidationError for a
  // usage error. Nothing when the command goes on; otherwise its exit status: 0 once --help or
  // --version is printed, ExitUsage once a usage error is told on stderr. An unknown option near a
  // known one is told as "--veiw: did you mean --view?".
  std::optional<int> Parse(int argc, char** argv, const std::function<void()>& Check);

private:
  // The long option whose name is a slip of a key or two from Unknown's ("--veiw" for "--view").
  std::optional<std::string> NearestOption(const std::string& Unknown) const;

  CLI::App App_;
  std::string Usage_;
};

// A usage error: the command's Usage line and Text on stderr; gives ExitUsage. For errors found
// after the arguments are read too (what the input file turned out to be).
int UsageError(const std::string& Usage, const std::string& Text);

// The option --decimal-separator ("." or ","), whose help names what it reads.
void AddDecimalSeparatorOption(CLI::App& App, std::optional<std::string>& Separator, const std::string& Of);

// One line on stderr for a failed operation on File: its name, the error box's text and why, Again
// naming what the user did, for a file another program holds open; gives ExitFailed.
int FailedOn(const std::string& File, const std::exception& Error, std::string_view Again);
