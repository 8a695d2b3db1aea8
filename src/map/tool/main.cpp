// kestovar-map: draws the travelling cylinder map of a CIR file or a report into an SVG, PNG, PDF or
// DXF file, or shows it in a window, redrawn whenever the file changes if asked; or prints a
// report's table, once or whenever the file changes. On Linux, built without Qt, it writes every
// format and follows a file on the terminal, but shows no window.
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <variant>

#include "map/files/MapSource.h"
#include "verdict/Compare.h"
#include "map/tool/MapOptions.h"
#include "map/tool/MapOutputs.h"
#include "map/tool/TerminalWatch.h"
#include "options/CommandLine.h"
#include "survey/Errors.h"
#include "survey/FileSystem.h"
#include "survey/os/Os.h"

namespace {

// Draws the asked view of Loaded, compared against Against if given, into the request's file.
int WriteMap(const TMapRequest& Request, const TLoadedMap& Loaded, const TAgainst* Against) {
  const std::string& Output = *Request.Output;
  if (SameFile(Request.Input, Output))
    return FailedOn(Output, EKestovarError("The map would overwrite the CIR file"), "save");
  try {
    std::optional<TVerdict> Verdict =
        Loaded.Scan ? std::optional(VerdictOf(*Loaded.Scan, Request.Judged)) : std::nullopt;
    if (Verdict)
      Verdict->Against = Against;
    const TDrawing Drawing{Loaded.Map, Request.View, Verdict ? &*Verdict : nullptr, {}, {}, Loaded.Facts};
    WriteMapFile(Output, RenderMap(Drawing, Request.Format, Request.Size.value_or(DefaultMapSize(Request.Format))));
  } catch (const EKestovarError& Error) {
    return FailedOn(Output, Error, "save");
  }
  return ExitDone;
}

// The window Request asks for, on the file it names.
TMapWindowOptions WindowOptions(const TMapRequest& Request) {
  return {Request.Input,   Request.View,    Request.ViewGiven, Request.Size,
          Request.Watch,   Request.Reading, std::nullopt,      Request.SettleMilliseconds};
}

// Shows the window, or says why it cannot.
int ShowWindow(TWindowSource Source, const TMapWindowOptions& Options, int argc, char** argv) {
  try {
    return ShowMapWindow(std::move(Source), Options, argc, argv);
  } catch (const EKestovarError& Error) {
    return FailedOn(Options.Path, Error, "draw");
  }
}

// The older report of --against, read as the input is; or the exit status where it cannot be
// compared: not read, a CIR file, or its lengths in another unit than New's.
std::variant<TLoadedMap, int> ReadAgainst(const TMapRequest& Request, const TLoadedMap& New) {
  std::ostringstream Messages;
  std::optional<TLoadedMap> Old = LoadMap(*Request.Against, Messages, Request.Reading);
  std::cerr << Messages.str() << std::flush;
  if (!Old)
    return ExitFailed;
  if (!Old->Scan)
    return MapUsageError(*Request.Against + ": " + NeedsReportMessage("--against"));
  if (!New.Scan)
    return MapUsageError(Request.Input + ": " + NeedsReportMessage("--against"));
  const std::string &NewUnit = New.Scan->Unit, &OldUnit = Old->Scan->Unit;
  if (NewUnit != OldUnit)
    return MapUsageError("--against: " + Request.Input + " gives its lengths in " +
                         (NewUnit.empty() ? "no unit" : NewUnit) + ", " + *Request.Against + " in " +
                         (OldUnit.empty() ? "no unit" : OldUnit) + ": reports in different units are not compared");
  return std::move(*Old);
}

// Reads the input, prints its table when asked, then writes the map file or shows the window.
// A file that cannot be read fails the run, but for a watching window: that opens saying why, and
// shows the file once it can be read. Gives the exit status.
int RunMap(TMapRequest& Request, int argc, char** argv) {
  std::ostringstream Messages;
  std::optional<TLoadedMap> Loaded = LoadMap(Request.Input, Messages, Request.Reading);
  std::cerr << Messages.str() << std::flush;
  const TVerdictOptions& Judged = Request.Judged;
  if (!Loaded) {
    if (!Request.Watch)
      return ExitFailed;
    TMapWindowOptions Options = WindowOptions(Request);
    Options.Unread = LastMessageLine(Messages.str());
    return ShowWindow({TCirMap{}, std::nullopt, Judged.Levels, {}, JudgingOf(Judged.Rules)}, Options, argc, argv);
  }
  const bool Prints = Judged.Closest || Judged.At;
  // Only the map can be drawn from a CIR file.
  if ((Prints || NeedsReport(Request.View)) && !Loaded->Scan)
    return MapUsageError(Request.Input + ": " + NeedsReportMessage(Judged.At        ? "--at"
                                                                    : Judged.Closest ? "--closest"
                                                                                     : "--view " + Request.ViewName));
  if (Loaded->Scan)
    if (const std::optional<std::string> Clash = RulesUnitClash(*Loaded->Scan, Judged.Rules))
      return MapUsageError(Request.Input + ": " + *Clash);
  std::optional<TLoadedMap> Old;
  std::optional<TAgainst> Against;
  if (Request.Against) {
    std::variant<TLoadedMap, int> Read = ReadAgainst(Request, *Loaded);
    if (const int* Status = std::get_if<int>(&Read))
      return *Status;
    Old = std::move(std::get<TLoadedMap>(Read));
    Against = TAgainst{&*Old->Scan, BaseNameOf(*Request.Against), Old->Map.Header.Well, Loaded->Map.Header.Well};
  }
  const int Drawn = Loaded->NoWellpath ? ExitNoWellpath : ExitDone;
  const TTableOptions Table{Judged.Closest.value_or(TTableFormat::Text), std::nullopt, true};
  if (Prints && Against && !Judged.At)
    std::cout << ChangesTable(VerdictOf(*Loaded->Scan, Judged), *Against, Table) << std::flush;
  else if (Prints)
    std::cout << VerdictTable(*Loaded->Scan, Judged, Table) << std::flush;
  if (Request.Output) {
    const int Written = WriteMap(Request, *Loaded, Against ? &*Against : nullptr);
    return Written == ExitDone ? Drawn : Written;
  }
  if (Prints)
    return Drawn;
  // The window compares as the files do, and goes on comparing the watched file as it changes.
  std::shared_ptr<const TWindowJudging> Judging =
      Old ? JudgingOf(Judged.Rules, std::move(Old->Scan), Against->File, Against->OldWell, Against->NewWell)
          : JudgingOf(Judged.Rules);
  return ShowWindow({std::move(*Loaded), Judged.Levels, std::move(Judging)}, WindowOptions(Request), argc, argv);
}

}  // namespace

int KestovarMain(int argc, char** argv) {
  std::variant<TMapRequest, int> Read = ReadMapRequest(argc, argv);
  if (const int* Ended = std::get_if<int>(&Read))
    return *Ended;
  TMapRequest& Request = std::get<TMapRequest>(Read);
  if (Request.Watch && (Request.Judged.Closest || Request.Judged.At))
    return RunTerminalWatch(Request);
  return RunMap(Request, argc, argv);
}
