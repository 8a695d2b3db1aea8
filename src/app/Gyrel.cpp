// The main window: builds the designed controls, implements the window operations over them and
// runs the two actions behind the one error handler.
#include "app/Gyrel.h"

#include "app/Actions.h"
#include "app/Latin1Text.h"
#include "survey/Errors.h"
#include "survey/os/Os.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>

#include <limits>
#include <utility>

namespace {

// The designed client area: the controls above, the status bar along the bottom.
constexpr int ClientWidth = 342;
constexpr int ClientHeight = 377;
constexpr int StatusBarHeight = 19;

// Font families in order of preference: the designed face first, then look-alikes. The designed
// face is narrower than Arial and its clones, so the narrow clone comes first: in it the designed
// boxes hold their texts whole ("xxM-xxx", "No Interp").
const QStringList WindowFontFamilies = {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                                        QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial"),
                                        QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed")};
const QStringList MemoFontFamilies = {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                                      QStringLiteral("DejaVu Sans Mono")};
constexpr int FontPixelSize = 11;

QFont DesignedFont(const QStringList& Families, QFont::StyleHint Hint) {
  QFont Font;
  Font.setFamilies(Families);
  Font.setStyleHint(Hint);
  Font.setPixelSize(FontPixelSize);
  return Font;
}

// Creates a child control under its control name at its designed place in its container.
template <typename TWidget, typename... TArgs>
TWidget* Place(QWidget* Parent, const char* Name, const QRect& Geometry, TArgs&&... Args) {
  auto* Widget = new TWidget(std::forward<TArgs>(Args)..., Parent);
  Widget->setObjectName(QLatin1String(Name));
  Widget->setGeometry(Geometry);
  return Widget;
}

QLabel* PlaceLabel(QWidget* Parent, const char* Name, const QRect& Geometry, const char* Text) {
  auto* Label = Place<QLabel>(Parent, Name, Geometry, QLatin1String(Text));
  Label->setTextFormat(Qt::PlainText);
  // Labels grow to fit their text: the designed sizes fit the designed font only.
  Label->resize(Label->size().expandedTo(Label->sizeHint()));
  return Label;
}

// A disabled drop-down with an editable field that shows Text, with no list item selected.
void PlaceComboBox(QWidget* Parent, const char* Name, const QRect& Geometry, const QStringList& Items,
                   const char* Text) {
  auto* Combo = Place<QComboBox>(Parent, Name, Geometry);
  Combo->setEditable(true);
  Combo->addItems(Items);
  Combo->setCurrentIndex(-1);
  Combo->setEditText(QLatin1String(Text));
  Combo->lineEdit()->setCursorPosition(0);
  Combo->setEnabled(false);
}

// The designed folder where it exists on this machine, else the user's home.
QString InitialDialogFolder() {
  const QString Designed = QStringLiteral("D:/Temp");
  return QFileInfo(Designed).isDir() ? Designed : QDir::homePath();
}

}  // namespace

TFMain::TFMain(QWidget* Parent)
    : QMainWindow(Parent), Form_(*this), RunModal_([](QDialog& Dialog) { return Dialog.exec(); }) {
  // The icon sits in this static library's resources, which the linker keeps only when named.
  Q_INIT_RESOURCE(Gyrel);
  setWindowTitle(QLatin1String(ApplicationTitle));
  setWindowIcon(QIcon(QStringLiteral(":/kestovar/TravellingCylinder.png")));
  setFont(DesignedFont(WindowFontFamilies, QFont::SansSerif));

  auto* Client = new QWidget(this);
  Client->setObjectName(QStringLiteral("Client"));
  setCentralWidget(Client);
  BuildFileInformation(Client);
  BuildHeader(Client);
  BuildSurveyProgram(Client);
  BuildDrawingOptions(Client);
  auto* BBConvert = Place<QPushButton>(Client, "BBConvert", QRect(248, 304, 75, 25), QStringLiteral("Convert"));
  connect(BBConvert, &QPushButton::clicked, this,
          [this] { RunAction([](TFormState& Form) { BBConvertClick(Form); }); });
  BuildStatusBar();
  BuildOpenDialog();

  // The header's focus order is not its visual order; disabled controls keep their places.
  const auto Named = [this](const char* Name) { return findChild<QWidget*>(QLatin1String(Name)); };
  const auto Edit = [this](TControl Control) { return EditBoxes_[static_cast<std::size_t>(Control)]; };
  QWidget* const FocusOrder[] = {
      Edit(TControl::eRondFile), Edit(TControl::eDXFFile), InputTypes_[0], InputTypes_[1],
      Named("CBDesignCadYes"),   Edit(TControl::EMapNum),  Edit(TControl::EPlanNum), Edit(TControl::EScale),
      Edit(TControl::EClient),   Edit(TControl::EWell),    Edit(TControl::EField),   Edit(TControl::ERig),
      Edit(TControl::EFrom),     Edit(TControl::ETo),      BBConvert,                MSurveyProgram,
      Named("CBTics"),           Named("CBCircles"),       Named("CBScale")};
  for (std::size_t i = 1; i < std::size(FocusOrder); ++i)
    setTabOrder(FocusOrder[i - 1], FocusOrder[i]);

  resize(ClientWidth, ClientHeight);
  // At its designed place when the screen has room for it there, else where the system puts it.
  const QRect DesignedFrame(919, 163, 350, 404);
  if (screen()->availableGeometry().contains(DesignedFrame))
    move(DesignedFrame.topLeft());

  Form_.DecimalSeparator = DecimalSeparatorFromEnvironment();
}

void TFMain::BuildFileInformation(QWidget* Client) {
  auto* Group = Place<QGroupBox>(Client, "GBFileInformation", QRect(0, 0, 337, 113),
                                 QStringLiteral("File Information"));

  auto* RGInputType = Place<QGroupBox>(Group, "RGInputType", QRect(8, 16, 97, 89), QStringLiteral("Data Source"));
  const char* const InputTypeItems[] = {"Compass", "Trellan"};
  for (std::size_t i = 0; i < InputTypes_.size(); ++i) {
    InputTypes_[i] = new QRadioButton(QLatin1String(InputTypeItems[i]), RGInputType);
    InputTypes_[i]->setGeometry(8, 22 + static_cast<int>(i) * 32, 81, 17);
  }
  InputTypes_[InputTypeCompass]->setChecked(true);
  RGInputType->setEnabled(false);

  auto* lblRondFile = PlaceLabel(Group, "lblRondFile", QRect(112, 8, 105, 13), "Travelling Cylinder File");
  lblRondFile->setBuddy(AddEdit(Group, TControl::eRondFile, "eRondFile", QRect(112, 24, 193, 21)));
  auto* SBRondFile = Place<QToolButton>(Group, "SBRondFile", QRect(312, 24, 23, 22));
  SBRondFile->setFocusPolicy(Qt::NoFocus);
  connect(SBRondFile, &QToolButton::clicked, this, [this] { RunAction(SBRondFileClick); });

  auto* lblDXFFile = PlaceLabel(Group, "lblDXFFile", QRect(112, 48, 144, 13), "Drawing Exchange Format File");
  lblDXFFile->setBuddy(AddEdit(Group, TControl::eDXFFile, "eDXFFile", QRect(112, 64, 217, 21)));

  Place<QCheckBox>(Group, "CBDesignCadYes", QRect(112, 88, 145, 17), QStringLiteral("Open DXF in DesignCAD"))
      ->setEnabled(false);
}

void TFMain::BuildHeader(QWidget* Client) {
  auto* Group = Place<QGroupBox>(Client, "GBHeader", QRect(0, 120, 337, 105), QStringLiteral("Header Data"));

  struct TLabelRow {
    const char* Name;
    QRect Geometry;
    const char* Text;
  };
  const TLabelRow Labels[] = {
      {"lblWell", QRect(8, 16, 21, 13), "Well"},         {"lblField", QRect(88, 16, 22, 13), "Field"},
      {"lblRig", QRect(168, 16, 16, 13), "Rig"},         {"LClient", QRect(248, 16, 29, 13), "Client "},
      {"LPlanNum", QRect(8, 56, 31, 13), "Plan #"},      {"LScale", QRect(56, 56, 27, 13), "Scale"},
      {"LMapNum", QRect(104, 56, 31, 13), "Map #"},      {"lblFrom", QRect(168, 56, 55, 13), "From Depth"},
      {"lblTo", QRect(248, 56, 45, 13), "To Depth"},
  };
  for (const auto& Row : Labels)
    PlaceLabel(Group, Row.Name, Row.Geometry, Row.Text);

  struct TEditRow {
    TControl Control;
    const char* Name;
    QRect Geometry;
  };
  const TEditRow Edits[] = {
      {TControl::EWell, "EWell", QRect(8, 32, 73, 21)},
      {TControl::EField, "EField", QRect(88, 32, 73, 21)},
      {TControl::ERig, "ERig", QRect(168, 32, 73, 21)},
      {TControl::EClient, "EClient", QRect(248, 32, 81, 21)},
      {TControl::EPlanNum, "EPlanNum", QRect(8, 72, 41, 21)},
      {TControl::EScale, "EScale", QRect(56, 72, 41, 21)},
      {TControl::EMapNum, "EMapNum", QRect(104, 72, 41, 21)},
      {TControl::EFrom, "EFrom", QRect(168, 72, 73, 21)},
      {TControl::ETo, "ETo", QRect(248, 72, 81, 21)},
  };
  for (const auto& Row : Edits)
    AddEdit(Group, Row.Control, Row.Name, Row.Geometry);
  EditBoxes_[static_cast<std::size_t>(TControl::EScale)]->setEnabled(false);
}

void TFMain::BuildSurveyProgram(QWidget* Client) {
  auto* lblSvyPrgm = PlaceLabel(Client, "lblSvyPrgm", QRect(0, 232, 75, 13), "Survey Program");
  MSurveyProgram = Place<QPlainTextEdit>(Client, "MSurveyProgram", QRect(0, 248, 337, 41));
  MSurveyProgram->setFont(DesignedFont(MemoFontFamilies, QFont::TypeWriter));
  MSurveyProgram->setLineWrapMode(QPlainTextEdit::NoWrap);
  MSurveyProgram->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MSurveyProgram->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab leaves the box, as in every other control of the window.
  MSurveyProgram->setTabChangesFocus(true);
  lblSvyPrgm->setBuddy(MSurveyProgram);
  SetSurveyProgram(StartSurveyProgram);
}

void TFMain::BuildDrawingOptions(QWidget* Client) {
  auto* Group = Place<QGroupBox>(Client, "GBDrawingOptions", QRect(0, 296, 233, 57),
                                 QStringLiteral("Drawing Options"));
  PlaceLabel(Group, "lblTics", QRect(8, 16, 65, 13), "Tics Blackout");
  PlaceLabel(Group, "Label1", QRect(80, 16, 65, 13), "No Go Circles");
  PlaceLabel(Group, "lblScale", QRect(152, 16, 27, 13), "Scale");
  PlaceComboBox(Group, "CBTics", QRect(8, 32, 65, 21), {"All", "500", "1000"}, "500");
  PlaceComboBox(Group, "CBCircles", QRect(80, 32, 65, 21), {"None", "No Interp", "100", "200", "500", "1000"},
                "No Interp");
  PlaceComboBox(Group, "CBScale", QRect(152, 32, 65, 21), {"5", "10", "20"}, "20");
}

void TFMain::BuildStatusBar() {
  auto* StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setFixedHeight(StatusBarHeight);
  // The window's border resizes it; a grip would take the last panel's room.
  StatusBar1->setSizeGripEnabled(false);
  const int Widths[] = {150, 100, 50};
  for (std::size_t i = 0; i < StatusPanels_.size(); ++i) {
    QLabel* Panel = StatusPanels_[i] = new QLabel(ToQt(StartStatusText(static_cast<int>(i))), StatusBar1);
    Panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    Panel->setTextFormat(Qt::PlainText);
    Panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The last panel reaches to the right edge of the bar.
    const bool Last = i + 1 == StatusPanels_.size();
    if (Last)
      Panel->setMinimumWidth(Widths[i]);
    else
      Panel->setFixedWidth(Widths[i]);
    StatusBar1->addWidget(Panel, Last ? 1 : 0);
  }
  setStatusBar(StatusBar1);
}

void TFMain::BuildOpenDialog() {
  OpenDialog1 = new QFileDialog(this, QStringLiteral("Travelling Cylinder Report"));
  OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
  OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
  OpenDialog1->setFileMode(QFileDialog::ExistingFile);
  OpenDialog1->setNameFilters({QStringLiteral("Compass File (*.txt)"), QStringLiteral("Trellan (*.dat)")});
  // The entries read "Compass File" and "Trellan", without their patterns.
  OpenDialog1->setOption(QFileDialog::HideNameFilterDetails);
  OpenDialog1->setDefaultSuffix(QStringLiteral("txt"));
  OpenDialog1->setSizeGripEnabled(true);
  DialogFolder_ = InitialDialogFolder();
  DialogFileName_ = QStringLiteral("test");
}

QLineEdit* TFMain::AddEdit(QWidget* Parent, TControl Control, const char* Name, const QRect& Geometry) {
  auto* Edit = Place<QLineEdit>(Parent, Name, Geometry, ToQt(StartText(Control)));
  Edit->setMaxLength(std::numeric_limits<int>::max());
  Edit->setCursorPosition(0);
  EditBoxes_[static_cast<std::size_t>(Control)] = Edit;
  return Edit;
}

std::string TFMain::GetEditText(TControl Control) const {
  return FromQt(EditBoxes_[static_cast<std::size_t>(Control)]->text());
}

void TFMain::SetEditText(TControl Control, const std::string& Text) {
  QLineEdit* Edit = EditBoxes_[static_cast<std::size_t>(Control)];
  Edit->setText(ToQt(Text));
  // Long texts show their start, as the file paths are best read.
  Edit->setCursorPosition(0);
}

std::string TFMain::GetStatusText(int Panel) const {
  return FromQt(StatusPanels_.at(static_cast<std::size_t>(Panel))->text());
}

void TFMain::SetStatusText(int Panel, const std::string& Text) {
  QLabel* Label = StatusPanels_.at(static_cast<std::size_t>(Panel));
  Label->setText(ToQt(Text));
  // Shown at once: an action runs to its end before the event loop paints again.
  Label->repaint();
}

int TFMain::GetInputType() const {
  for (std::size_t i = 0; i < InputTypes_.size(); ++i)
    if (InputTypes_[i]->isChecked())
      return static_cast<int>(i);
  return -1;
}

void TFMain::SetSurveyProgram(const std::string& Text) { MSurveyProgram->setPlainText(MemoToQt(Text)); }

std::string TFMain::GetSurveyProgram() const { return MemoFromQt(MSurveyProgram->document()->toRawText()); }

void TFMain::ShowMessage(const std::string& Text) { ShowBox(QMessageBox::NoIcon, Text); }

std::optional<std::string> TFMain::RunOpenDialog() {
  OpenDialog1->setDirectory(DialogFolder_);
  OpenDialog1->selectFile(DialogFileName_);
  if (RunModal_(*OpenDialog1) != QDialog::Accepted)
    return std::nullopt;
  const QFileInfo Chosen(OpenDialog1->selectedFiles().constFirst());
  DialogFolder_ = Chosen.absolutePath();
  DialogFileName_ = Chosen.fileName();
  // The file system's own bytes, so that the reader opens exactly the file that was picked.
  return QFile::encodeName(QDir::toNativeSeparators(Chosen.absoluteFilePath())).toStdString();
}

void TFMain::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::LocaleChange)
    Form_.DecimalSeparator = DecimalSeparatorFromEnvironment();
  QMainWindow::changeEvent(Event);
}

void TFMain::RunAction(void (*Action)(TFormState&)) {
  try {
    Action(Form_);
  } catch (const std::exception& Error) {
    ShowBox(QMessageBox::Critical, ErrorBoxText(Error.what()));
  }
}

void TFMain::ShowBox(QMessageBox::Icon Icon, const std::string& Text) {
  QMessageBox Box(Icon, QLatin1String(ApplicationTitle), ToQt(Text), QMessageBox::Ok, this);
  RunModal_(Box);
}
