// The Qt map window under a locale whose decimal separator is the comma (its QApplication takes
// the process's locale from the environment): the ladder and SF views it saves, whose axes step by
// halves, are the very bytes kestovar-map writes under the C locale.
#include <QTest>
#include <clocale>
#include <sstream>
#include <string>

#include "map/files/MapSource.h"
#include "map/window/MapWindow.h"
#include "support/ReportBuilder.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// Two wells whose distances lie within 3 report units and whose SFs lie between 1.5 and 2.5: both
// charts' axes step by halves.
std::string HalvesReport() {
  const auto Row = [](const char* Depth, const char* Distance, const char* Separation) {
    TRowFields Fields;
    Fields.RefDepth = Depth;
    Fields.Distance = Distance;
    Fields.Separation = Separation;
    return DataRow(Fields);
  };
  return ReportText({"  Survey program: MWD 0-3250"},
                    Lines({WellpathBlock("A-1", {Row("1000.00", "2.00", "1.00"), Row("1100.00", "1.50", "0.60")}),
                           WellpathBlock("B-2", {Row("1000.00", "2.50", "1.00"), Row("1200.00", "2.20", "0.90")})}));
}

}  // namespace

class MapWindowLocaleTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QVERIFY2(std::string(std::localeconv()->decimal_point) == ",",
             "the process's locale must write decimal commas (LC_ALL=de_DE.UTF-8, made by scripts/install-deps.sh)");
  }

  void SavesTheChartsAsTheCommandWritesThem_data() {
    QTest::addColumn<int>("View");
    QTest::addColumn<QString>("Name");
    QTest::newRow("ladder") << static_cast<int>(TView::Ladder) << "ladder";
    QTest::newRow("sf") << static_cast<int>(TView::Sf) << "sf";
  }

  void SavesTheChartsAsTheCommandWritesThem() {
    QFETCH(int, View);
    QFETCH(QString, Name);
    const TTempDir Dir;
    WriteBytes(Dir / "report.txt", HalvesReport());
    std::ostringstream Messages;
    TBatchOptions Reading;
    Reading.DecimalSeparator = ".";
    std::optional<TLoadedMap> Loaded = LoadMap(Dir / "report.txt", Messages, Reading);
    QVERIFY2(Loaded && Loaded->Scan, Messages.str().c_str());
    TMapWindow Window({std::move(*Loaded), {}}, "report.txt", static_cast<TView>(View));
    const std::string Saved = Dir / "saved.svg";
    Window.SetSaveDialog([&Saved](const TQtSaveQuestion&) { return TQtSaveAnswer{QString::fromStdString(Saved), {}}; });
    Window.Presenter().Run(TMapCommand::SaveView);

    const std::string Written = Dir / "written.svg";
    const TRun Run = RunProgram(Dir.Path(), KESTOVAR_MAP,
                                {"report.txt", "--decimal-separator", ".", "--view", Name.toStdString(), "-o", Written},
                                {"LC_ALL=C"});
    QCOMPARE(Run.Status, 0);
    const std::string Expected = ReadBytes(Written);
    QVERIFY(Expected.find("2.5<") != std::string::npos);  // a tick of a half, as the C locale writes it
    QCOMPARE(ReadBytes(Saved), Expected);
  }
};

QTEST_MAIN(MapWindowLocaleTest)
#include "MapWindowLocaleTest.moc"
