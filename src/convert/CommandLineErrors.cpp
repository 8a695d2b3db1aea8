// The error texts of the command lines.
#include "convert/CommandLineErrors.h"

#include "reader/Reader.h"
#include "survey/Errors.h"
#include "survey/FileSystem.h"
#include "survey/os/Os.h"

std::string CommandLineMessage(const std::string& Text, const std::string& Path) {
  // The disk is looked at only for the not-found text; every other message returns unchanged
  // before OsEntryOf runs.
  if (Text != InputFileNotFound || !OsEntryOf(Path).IsFolder)
    return Text;
  return Text + " (" + Path + " is a folder)";
}

std::string CommandLineErrorText(const std::exception& Error, const std::string& Path, std::string_view Again) {
  std::string Text = ErrorBoxText(Error, Again);
  // Tests the raw what(), since ErrorBoxText may have added to Text, as in "Invalid filename."
  // with its full stop.
  if (std::string_view(Error.what()) != "Invalid filename" || Path.empty())
    return Text;
  const std::string Folder = FolderOf(Path);
  if (OsEntryOf(Folder).Exists)
    return Text;
  return Text + " (there is no folder " + FolderAsWritten(Path) + ")";
}
