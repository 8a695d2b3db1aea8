// The main window: builds the designed controls, implements the window operations over them and
// runs the two actions behind the one error handler.
#include "app/Gyrel.h"

#include "app/QtText.h"
#include "convert/NumberErrors.h"
#include "form/DisplayScale.h"
#include "form/LabelFit.h"
#include "survey/os/Os.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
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
#include <optional>
#include <utility>
#include <vector>

namespace {

// Font families in order of preference: the designed face first, then look-alikes. The designed
// face is narrower than Arial and its clones, so the narrow clone comes first: in it the designed
// boxes hold their texts whole ("xxM-xxx", "No Interp").
const QStringList WindowFontFamilies = {ToQt(MainWindow.FontFace), QStringLiteral("Microsoft Sans Serif"),
                                        QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial"),
                                        QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed")};
const QStringList MemoFontFamilies = {ToQt(MainWindow.MemoFontFace), QStringLiteral("Liberation Mono"),
                                      QStringLiteral("DejaVu Sans Mono")};

QFont DesignedFont(const QStringList& Families, QFont::StyleHint Hint) {
  QFont Font;
  Font.setFamilies(Families);
  Font.setStyleHint(Hint);
  Font.setPixelSize(MainWindow.FontPixels);
  return Font;
}

QRect ToQRect(const TBounds& Bounds) { return {Bounds.Left, Bounds.Top, Bounds.Width, Bounds.Height}; }

QStringList ItemList(std::span<const char* const> Items) {
  QStringList List;
  for (const char* Item : Items)
    List << QLatin1String(Item);
  return List;
}

// A drop-down with an editable field that shows Text, with the table's item selected.
QComboBox* MakeComboBox(const TControlSpec& Design, QWidget* Parent) {
  auto* Combo = new QComboBox(Parent);
  Combo->setEditable(true);
  Combo->addItems(ItemList(Design.Items));
  Combo->setCurrentIndex(Design.ItemIndex);
  Combo->setEditText(ToQt(Design.Text));
  Combo->lineEdit()->setCursorPosition(0);
  return Combo;
}

// The files a drag carries, in the file system's encoding; a link that is no local file as its text,
// which names no file.
std::vector<std::string> DraggedFiles(const QMimeData* Data) {
  std::vector<std::string> Paths;
  for (const QUrl& Url : Data->urls())
    Paths.push_back(Url.isLocalFile() ? PathFromQt(QDir::toNativeSeparators(Url.toLocalFile())) : std::string());
  return Paths;
}

// The designed folder where it exists on this machine, else the user's home.
QString InitialDialogFolder() {
  const QString Designed = QDir::fromNativeSeparators(ToQt(OpenDialogSpec().InitialFolder));
  return QFileInfo(Designed).isDir() ? Designed : QDir::homePath();
}

}  // namespace

TFMain::TFMain(QWidget* Parent)
    : QMainWindow(Parent), Form_(*this), RunModal_([](QDialog& Dialog) { return Dialog.exec(); }) {
  // The icon sits in this static library's resources, which the linker keeps only when named.
  Q_INIT_RESOURCE(Gyrel);
  setWindowTitle(ToQt(MainWindow.Caption));
  setWindowIcon(QIcon(QStringLiteral(":/kestovar/TravellingCylinder.png")));
  setFont(DesignedFont(WindowFontFamilies, QFont::SansSerif));

  auto* Client = new QWidget(this);
  Client->setObjectName(QStringLiteral("Client"));
  setCentralWidget(Client);
  for (const TControlSpec& Design : Controls()) {
    QWidget* Container = Design.Parent.empty() ? Client : findChild<QWidget*>(ToQt(Design.Parent));
    BuildControl(Design, Container);
  }
  for (const TControlSpec& Design : Controls())
    if (!Design.Buddy.empty())
      findChild<QLabel*>(ToQt(Design.Name))->setBuddy(findChild<QWidget*>(ToQt(Design.Buddy)));
  BuildStatusBar();
  BuildOpenDialog();
  SetFocusOrder();
  // The controls' own drops (a path as text into a box) give way to the window's; the open-file
  // dialog keeps its own.
  setAcceptDrops(true);
  installEventFilter(this);
  for (QWidget* Control : Client->findChildren<QWidget*>())
    Control->installEventFilter(this);

  resize(MainWindow.ClientWidth, MainWindow.ClientHeight);
  // At its designed place when the screen has room for it there, else where the system puts it.
  const QRect DesignedFrame = ToQRect(MainWindow.Frame);
  if (screen()->availableGeometry().contains(DesignedFrame))
    move(DesignedFrame.topLeft());

  Form_.DecimalSeparator = DecimalSeparatorFromEnvironment();
}

QWidget* TFMain::BuildControl(const TControlSpec& Design, QWidget* Container) {
  const QString Text = ToQt(Design.Text);
  QWidget* Widget = nullptr;
  switch (Design.Kind) {
  case TControlKind::GroupBox:
    Widget = new QGroupBox(Text, Container);
    break;
  case TControlKind::Label: {
    auto* Label = new QLabel(Text, Container);
    Label->setTextFormat(Qt::PlainText);
    Widget = Label;
    break;
  }
  case TControlKind::Edit: {
    auto* Edit = new QLineEdit(Text, Container);
    Edit->setMaxLength(std::numeric_limits<int>::max());
    Edit->setCursorPosition(0);
    EditBoxes_[static_cast<std::size_t>(*Design.Box)] = Edit;
    Widget = Edit;
    break;
  }
  case TControlKind::Memo:
    MSurveyProgram = new QPlainTextEdit(Container);
    MSurveyProgram->setFont(DesignedFont(MemoFontFamilies, QFont::TypeWriter));
    MSurveyProgram->setLineWrapMode(QPlainTextEdit::NoWrap);
    MSurveyProgram->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSurveyProgram->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the box, as in every other control of the window.
    MSurveyProgram->setTabChangesFocus(true);
    SetSurveyProgram(std::string(Design.Text));
    Widget = MSurveyProgram;
    break;
  case TControlKind::RadioGroup:
    Widget = new QGroupBox(Text, Container);
    BuildRadioGroup(Design, Widget);
    break;
  case TControlKind::CheckBox:
    Widget = new QCheckBox(Text, Container);
    break;
  case TControlKind::ComboBox:
    Widget = MakeComboBox(Design, Container);
    break;
  case TControlKind::SpeedButton: {
    auto* Button = new QToolButton(Container);
    Button->setText(Text);
    Button->setToolTip(ToQt(ReportPickerHint));
    Button->setAccessibleName(ToQt(ReportPickerHint));
    Widget = Button;
    break;
  }
  case TControlKind::Button:
    Widget = new QPushButton(Text, Container);
    break;
  }
  Widget->setObjectName(ToQt(Design.Name));
  Widget->setGeometry(ToQRect(Design.Bounds));
  Widget->setEnabled(Design.Enabled);
  if (Design.TabOrder == NoTabOrder)
    Widget->setFocusPolicy(Qt::NoFocus);
  if (Design.Kind == TControlKind::Label)
    // The designed sizes fit the designed font only: a wider text grows its label beside it.
    Widget->resize(FittedLabelWidth(Design, Widget->sizeHint().width(), DesignDpi), Widget->height());
  if (const TAction Action = ClickAction(Design.Name)) {
    const bool WritesTexts = Design.Name == "BBConvert";
    connect(static_cast<QAbstractButton*>(Widget), &QAbstractButton::clicked, this, [this, Action, WritesTexts] {
      if (!WritesTexts || TextsFitCodePage())
        RunAction(Action);
    });
  }
  return Widget;
}

void TFMain::BuildRadioGroup(const TControlSpec& Design, QWidget* Group) {
  for (std::size_t i = 0; i < InputTypes_.size(); ++i) {
    InputTypes_[i] = new QRadioButton(QLatin1String(Design.Items[i]), Group);
    InputTypes_[i]->setGeometry(ToQRect(RadioItemBounds(Design, static_cast<int>(i))));
  }
  InputTypes_[static_cast<std::size_t>(Design.ItemIndex)]->setChecked(true);
}

void TFMain::BuildStatusBar() {
  auto* StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setFixedHeight(MainWindow.StatusBarHeight);
  // The window's border resizes it; a grip would take the last panel's room.
  StatusBar1->setSizeGripEnabled(false);
  for (std::size_t i = 0; i < StatusPanels_.size(); ++i) {
    const TStatusPanelSpec& Design = StatusPanels[i];
    QLabel* Panel = StatusPanels_[i] = new QLabel(ToQt(Design.Text), StatusBar1);
    Panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    Panel->setTextFormat(Qt::PlainText);
    Panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The last panel reaches to the right edge of the bar.
    const bool Last = i + 1 == StatusPanels_.size();
    if (Last)
      Panel->setMinimumWidth(Design.Width);
    else
      Panel->setFixedWidth(Design.Width);
    StatusBar1->addWidget(Panel, Last ? 1 : 0);
  }
  setStatusBar(StatusBar1);
}

void TFMain::BuildOpenDialog() {
  const TOpenDialogSpec& Design = OpenDialogSpec();
  OpenDialog1 = new QFileDialog(this, ToQt(Design.Title));
  OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
  OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
  OpenDialog1->setFileMode(QFileDialog::ExistingFile);
  QStringList Filters;
  for (const TFileFilter& Filter : Design.Filters)
    Filters << QStringLiteral("%1 (%2)").arg(ToQt(Filter.Name), ToQt(Filter.Pattern));
  OpenDialog1->setNameFilters(Filters);
  // The entries read by their names alone, without their patterns.
  OpenDialog1->setOption(QFileDialog::HideNameFilterDetails);
  OpenDialog1->setDefaultSuffix(ToQt(Design.DefaultExt));
  OpenDialog1->setSizeGripEnabled(true);
  DialogFolder_ = InitialDialogFolder();
  DialogFileName_ = ToQt(Design.InitialName);
}

// The header's focus order is not its visual order; disabled controls keep their places.
void TFMain::SetFocusOrder() {
  std::vector<QWidget*> Order;
  for (const TControlSpec* Design : FocusOrder()) {
    if (Design->Kind == TControlKind::RadioGroup)
      Order.insert(Order.end(), InputTypes_.begin(), InputTypes_.end());
    else
      Order.push_back(findChild<QWidget*>(ToQt(Design->Name)));
  }
  for (std::size_t i = 1; i < Order.size(); ++i)
    setTabOrder(Order[i - 1], Order[i]);
}

namespace {

// The two path boxes hold file names; every other box a text of the files.
bool IsPathBox(TControl Control) { return Control == TControl::eRondFile || Control == TControl::eDXFFile; }

}  // namespace

std::string TFMain::GetEditText(TControl Control) const {
  const QString Text = EditBoxes_[static_cast<std::size_t>(Control)]->text();
  return IsPathBox(Control) ? PathFromQt(Text) : FromQt(Text);
}

void TFMain::SetEditText(TControl Control, const std::string& Text) {
  QLineEdit* Edit = EditBoxes_[static_cast<std::size_t>(Control)];
  Edit->setText(IsPathBox(Control) ? PathToQt(Text) : ToQt(Text));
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
  return PathFromQt(QDir::toNativeSeparators(Chosen.absoluteFilePath()));
}

bool TFMain::eventFilter(QObject* Watched, QEvent* Event) {
  switch (Event->type()) {
  case QEvent::DragEnter:
  case QEvent::DragMove: {
    auto* Drag = static_cast<QDragMoveEvent*>(Event);
    if (IsDroppedReport(DraggedFiles(Drag->mimeData())))
      Drag->acceptProposedAction();
    else
      Drag->ignore();
    return true;
  }
  case QEvent::Drop: {
    auto* Drop = static_cast<QDropEvent*>(Event);
    const std::vector<std::string> Paths = DraggedFiles(Drop->mimeData());
    if (!IsDroppedReport(Paths)) {
      Drop->ignore();
      return true;
    }
    Drop->acceptProposedAction();
    TakeReport(Paths.front());
    return true;
  }
  default:
    return QMainWindow::eventFilter(Watched, Event);
  }
}

void TFMain::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::LocaleChange)
    Form_.DecimalSeparator = DecimalSeparatorFromEnvironment();
  QMainWindow::changeEvent(Event);
}

bool TFMain::TextsFitCodePage() {
  std::vector<std::pair<QWidget*, QString>> Texts;
  for (std::size_t i = 0; i < EditBoxes_.size(); ++i)
    if (!IsPathBox(static_cast<TControl>(i)))
      Texts.emplace_back(EditBoxes_[i], EditBoxes_[i]->text());
  Texts.emplace_back(MSurveyProgram, MSurveyProgram->toPlainText());
  for (const auto& [Box, Text] : Texts) {
    if (const std::optional<QString> Unfit = FirstOutsideCodePage(Text)) {
      // The box gets the focus, so that the user sees which one the message means.
      Box->setFocus();
      ShowBox(QMessageBox::Critical, QStringLiteral("The character \"%1\" has no place in the files' code page, "
                                                    "Windows-1252: nothing was converted.")
                                         .arg(*Unfit));
      return false;
    }
  }
  return true;
}

void TFMain::TakeReport(const std::string& Path) {
  RunAction([&Path](TFormState& Form) { ::TakeReport(Form, Path); });
}

void TFMain::RunAction(const std::function<void(TFormState&)>& Action) {
  try {
    Action(Form_);
  } catch (const std::exception& Error) {
    ShowBox(QMessageBox::Critical, WindowErrorText(Error, Form_.DecimalSeparator));
  }
}

void TFMain::ShowBox(QMessageBox::Icon Icon, const std::string& Text) { ShowBox(Icon, ToQt(Text)); }

void TFMain::ShowBox(QMessageBox::Icon Icon, const QString& Text) {
  QMessageBox Box(Icon, ToQt(MainWindow.Caption), Text, QMessageBox::Ok, this);
  RunModal_(Box);
}
