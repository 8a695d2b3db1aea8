// The commands' shared handling of their arguments.
#include "options/CommandLine.h"

#include <iostream>

#include "convert/CommandLineErrors.h"
#include "Version.h"

TCommandLine::TCommandLine(const std::string& Name, const std::string& Description, std::string Usage,
                           const std::string& ExitStatuses)
    : App_(Description, Name), Usage_(std::move(Usage)) {
  App_.set_version_flag("--version", Name + " " + KestovarVersion);
  // On Windows "/data/r.txt" is a path from the drive's root, not an option.
  App_.allow_windows_style_options(false);
  const std::string Letters = KESTOVAR_OUTPUT_LETTERS;
  App_.footer("Exit status: " + ExitStatuses + (Letters.empty() ? "" : "\n\n" + Letters) +
              "\n\nThe user's guide: " KESTOVAR_GUIDE_PLACE);
}

std::optional<int> TCommandLine::Parse(int argc, char** argv, const std::function<void()>& Check) {
  try {
    App_.parse(argc, argv);
    Check();
  } catch (const CLI::Success& HelpOrVersion) {
    return App_.exit(HelpOrVersion);
  } catch (const CLI::ParseError& Error) {
    return UsageError(Usage_, Error.what());
  }
  return std::nullopt;
}

int UsageError(const std::string& Usage, const std::string& Text) {
  std::cerr << Usage << "\n" << Text << "\n";
  return ExitUsage;
}

void AddDecimalSeparatorOption(CLI::App& App, std::optional<std::string>& Separator, const std::string& Of) {
  App.add_option("--decimal-separator", Separator, "Decimal separator of " + Of + " (default: the locale's)")
      ->check(CLI::IsMember({".", ","}));
}

int FailedOn(const std::string& File, const std::exception& Error, std::string_view Again) {
  std::cerr << File << ": " << CommandLineErrorText(Error, File, Again) << "\n";
  return ExitFailed;
}
