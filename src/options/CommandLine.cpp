// The commands' shared handling of their arguments.
#include "options/CommandLine.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "convert/CommandLineErrors.h"
#include "Version.h"

namespace {

// The fewest letters to insert, delete, change or swap with their neighbour to turn A into B.
std::size_t EditDistance(const std::string& A, const std::string& B) {
  // D[i][j] is the distance from the first i letters of A to the first j of B; the extra row and
  // column stand for the empty beginning, i deletions or j insertions away.
  std::vector<std::vector<std::size_t>> D(A.size() + 1, std::vector<std::size_t>(B.size() + 1));
  for (std::size_t i = 0; i <= A.size(); ++i)
    D[i][0] = i;
  for (std::size_t j = 0; j <= B.size(); ++j)
    D[0][j] = j;
  for (std::size_t i = 1; i <= A.size(); ++i)
    for (std::size_t j = 1; j <= B.size(); ++j) {
      // The cheapest of deleting A's letter, inserting B's, and keeping or changing it, each built
      // on a shorter pair already filled in.
      D[i][j] = std::min({D[i - 1][j] + 1, D[i][j - 1] + 1, D[i - 1][j - 1] + (A[i - 1] == B[j - 1] ? 0 : 1)});
      // Two neighbours swapped cost one step, not two changes: for "veiw" and "view" at i = j = 3,
      // D[1][1] + 1 gives 1.
      if (i > 1 && j > 1 && A[i - 1] == B[j - 2] && A[i - 2] == B[j - 1])
        D[i][j] = std::min(D[i][j], D[i - 2][j - 2] + 1);
    }
  return D[A.size()][B.size()];
}

}  // namespace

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
  // Check runs inside the try so that a CLI::ValidationError it throws is told like the parser's
  // own errors. Success and ExtrasError derive from ParseError, so their handlers must stand
  // before its handler.
  try {
    App_.parse(argc, argv);
    Check();
  } catch (const CLI::Success& HelpOrVersion) {
    return App_.exit(HelpOrVersion);
  } catch (const CLI::ExtrasError& Error) {
    for (const std::string& Argument : App_.remaining()) {
      // The value is cut off before comparing, so "--veiw=x" is looked up as "--veiw"; without
      // "=", find gives npos and the whole argument stays.
      const std::string Name = Argument.substr(0, Argument.find('='));
      if (const std::optional<std::string> Meant = NearestOption(Name))
        return UsageError(Usage_, Name + ": did you mean " + *Meant + "?");
    }
    return UsageError(Usage_, Error.what());
  } catch (const CLI::ParseError& Error) {
    return UsageError(Usage_, Error.what());
  }
  return std::nullopt;
}

std::optional<std::string> TCommandLine::NearestOption(const std::string& Unknown) const {
  if (!Unknown.starts_with("--"))
    return std::nullopt;
  // Best starts one above the largest distance allowed, because the test below is strict: four
  // letters typed allow 1, nine allow 3.
  const std::string Typed = Unknown.substr(2);
  // A slip of a key or two: at most a third of what was typed, and one anyway.
  std::size_t Best = std::max<std::size_t>(1, Typed.size() / 3) + 1;
  std::optional<std::string> Nearest;
  for (const CLI::Option* Option : App_.get_options())
    for (const std::string& Name : Option->get_lnames())
      if (const std::size_t Distance = EditDistance(Typed, Name); Distance < Best) {
        // Lowering the bound means a later name must be strictly nearer to win; among equals the
        // first one found stays.
        Best = Distance;
        Nearest = "--" + Name;
      }
  return Nearest;
}

int UsageError(const std::string& Usage, const std::string& Text) {
  std::cerr << Usage << "\n" << Text << "\n";
  return ExitUsage;
}

void AddDecimalSeparatorOption(CLI::App& App, std::optional<std::string>& Separator, const std::string& Of) {
  // Separator stays empty when the option is not given, which tells the caller to use the
  // locale's; any other text fails the check while parsing.
  App.add_option("--decimal-separator", Separator, "Decimal separator of " + Of + " (default: the locale's)")
      ->check(CLI::IsMember({".", ","}));
}

int FailedOn(const std::string& File, const std::exception& Error, std::string_view Again) {
  std::cerr << File << ": " << CommandLineErrorText(Error, File, Again) << "\n";
  return ExitFailed;
}
