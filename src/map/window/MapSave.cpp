// Saving from a window: the format by the extension, the default size of that format.
#include "map/window/MapSave.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "survey/Errors.h"
#include "survey/FileSystem.h"

namespace {

// Writes what Render gives to Path, all or nothing; says so.
std::string Written(const std::string& Path, const std::function<std::string()>& Render) {
  try {
    WriteMapFile(Path, Render());
  } catch (const EKestovarError& Error) {
    return Path + ": " + ErrorBoxText(Error, "save");
  }
  return "Saved " + Path;
}

}  // namespace

const TSaveType& SaveTypeOf(TMapFormat Format) {
  return *std::find_if(std::begin(SaveTypes), std::end(SaveTypes),
                       [Format](const TSaveType& Type) { return Type.Format == Format; });
}

// A dot that begins the name (".png") or ends it ("linmap.") opens no extension.
std::string WithExtension(const std::string& Name, TMapFormat Chosen) {
  const std::string Base = BaseNameOf(Name);
  const std::size_t Dot = Base.rfind('.');
  if (Dot != std::string::npos && Dot > 0 && Dot + 1 < Base.size())
    return Name;
  const std::string_view Extension = SaveTypeOf(Chosen).Extension;
  return Name + (Base.ends_with('.') ? "" : ".") + std::string(Extension);
}

// The file's folder as its path gives it, separator and all.
std::string SuggestedName(const std::string& Path, TView View, TMapFormat Format) {
  const std::string Base = BaseNameOf(Path);
  const std::size_t Dot = Base.rfind('.');
  const std::string Stem = Dot != std::string::npos && Dot > 0 ? Base.substr(0, Dot) : Base;
  return Path.substr(0, Path.size() - Base.size()) + Stem + "-" + ViewName(View) + "." +
         std::string(SaveTypeOf(Format).Extension);
}

std::string SaveMapAs(const TWindowSource& Source, TView View, const std::string& Path, std::optional<double> At) {
  const std::optional<TMapFormat> Format = MapFormatOf(Path);
  if (!Format)
    return Path + ": the file's extension must be .png, .svg, .pdf or .dxf";
  return Written(Path, [&] {
    const std::optional<TVerdict> Verdict = VerdictOf(Source, At);
    return RenderMap(DrawingOf(Source, View, Verdict), *Format, DefaultMapSize(*Format));
  });
}

std::string SaveAllViewsAs(const TWindowSource& Source, const std::string& Path, std::optional<double> At) {
  if (MapFormatOf(Path) != TMapFormat::Pdf)
    return Path + ": every view is saved as one PDF file: its extension must be .pdf";
  return Written(Path, [&] {
    const std::optional<TVerdict> Verdict = VerdictOf(Source, At);
    return RenderMap(DrawingOf(Source, Verdict ? TView::All : TView::Map, Verdict), TMapFormat::Pdf,
                     DefaultMapSize(TMapFormat::Pdf));
  });
}
