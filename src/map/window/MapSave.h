// A map window's "Save view as" and "Save all views as PDF": the whole of the view shown, or every
// view, written as kestovar-map writes it, in the format the name's extension chooses, and what
// happened put in one line for the status bar; the name the save dialog suggests, and the extension
// of the type chosen there added to a name typed without one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "map/files/MapFiles.h"
#include "map/window/ViewTabs.h"

// The types a save dialog offers, in its order, with its names for them.
struct TSaveType {
  TMapFormat Format;
  std::string_view Name;       // "PNG picture"
  std::string_view Extension;  // "png"
};
inline constexpr TSaveType SaveTypes[] = {{TMapFormat::Png, "PNG picture", "png"},
                                          {TMapFormat::Svg, "SVG drawing", "svg"},
                                          {TMapFormat::Pdf, "PDF document", "pdf"},
                                          {TMapFormat::Dxf, "DXF drawing", "dxf"}};
// What a save dialog offers first.
inline constexpr TMapFormat FirstSaveFormat = TMapFormat::Pdf;

// Format's row of SaveTypes.
const TSaveType& SaveTypeOf(TMapFormat Format);

// Name as a save dialog gives it with the type Chosen there: Chosen's extension added when the
// name has none ("linmap" with PNG chosen: "linmap.png"); a name with an extension as it is.
std::string WithExtension(const std::string& Name, TMapFormat Chosen);

// The name a save dialog suggests for View (All: every view) of the file at Path, in Format: in
// the file's folder, the file's name without its extension, then the view's
// ("data/np04-tc-report.txt", the SF plot as PDF: "data/np04-tc-report-sf.pdf").
std::string SuggestedName(const std::string& Path, TView View, TMapFormat Format);

// Writes View of Source, with the depth cursor At, to Path all or nothing; gives "Saved PATH", or
// PATH and why it was not saved.
std::string SaveMapAs(const TWindowSource& Source, TView View, const std::string& Path,
                      std::optional<double> At = std::nullopt);
// Writes every view Source offers, with the depth cursor At, to the PDF file Path, one page each, as
// kestovar-map --view all writes them (from a CIR file the map alone); said as SaveMapAs says it.
std::string SaveAllViewsAs(const TWindowSource& Source, const std::string& Path,
                           std::optional<double> At = std::nullopt);
