// kestovar-convert.exe stopped with Ctrl-C while it writes a large report's files: it ends with the
// status of a program stopped so, and the folder holds exactly what it held before.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "support/ReportBuilder.h"
#include "support/TempDir.h"
#include "support/WindowsRun.h"

namespace {

// Enough stations that writing the outputs takes far longer than noticing their temporaries.
const std::string& LargeReport() {
  static const std::string Report =
      ReportText({"MWD 0-3000 m"}, WellpathBlock("A", std::vector<std::string>(200000, DataRow({}))));
  return Report;
}

TEST(InterruptedConversion, CtrlCLeavesTheFolderAsItWas) {
  TTempDir Dir;
  WriteBytes(Dir / "big.txt", LargeReport());
  WriteBytes(Dir / "big.cir", "an earlier CIR file\r\n");
  WriteBytes(Dir / "big.bla", "an earlier side file\r\n");

  // A console of the test's own, which the program shares, to send it Ctrl-C through.
  FreeConsole();
  ASSERT_TRUE(AllocConsole());
  std::wstring Command = L"\"" + WindowsPath(KESTOVAR_CONVERT) + L"\" big.txt";
  STARTUPINFOW Startup{};
  Startup.cb = sizeof Startup;
  PROCESS_INFORMATION Process{};
  ASSERT_TRUE(CreateProcessW(nullptr, Command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             WindowsPath(Dir.Path()).c_str(), &Startup, &Process));
  // Ignored here only once the program runs: it would have inherited the ignoring.
  SetConsoleCtrlHandler(nullptr, TRUE);

  bool SawTemporary = false;
  while (!SawTemporary && WaitForSingleObject(Process.hProcess, 0) == WAIT_TIMEOUT)
    SawTemporary = ListFolder(Dir.Path()).find(".big.") != std::string::npos;
  EXPECT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
  EXPECT_EQ(WaitForSingleObject(Process.hProcess, 60000), WAIT_OBJECT_0);
  DWORD Status = 0;
  GetExitCodeProcess(Process.hProcess, &Status);
  CloseHandle(Process.hProcess);
  CloseHandle(Process.hThread);
  SetConsoleCtrlHandler(nullptr, FALSE);

  ASSERT_TRUE(SawTemporary) << "the conversion ended before its temporaries appeared";
  EXPECT_EQ(Status, STATUS_CONTROL_C_EXIT);
  EXPECT_EQ(ListFolder(Dir.Path()), "big.bla big.cir big.txt");
  EXPECT_EQ(ReadBytes(Dir / "big.cir"), "an earlier CIR file\r\n");
  EXPECT_EQ(ReadBytes(Dir / "big.bla"), "an earlier side file\r\n");
  EXPECT_EQ(ReadBytes(Dir / "big.txt"), LargeReport());
}

}  // namespace
