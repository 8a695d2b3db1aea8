// The scripted main window of the window tests.
#include "ProbedWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace {

// Plays the user for the tests: clicks, drops and typed text go to a real window, while the
// dialogs it would show modally are answered by Answer. File dialog answers wait in a first-in,
// first-out queue, so a test must queue one before the click that opens the dialog. Stages, Boxes
// and DialogOpenedOn grow as the window runs, and TProbedFace passes the first two on to the
// shared cases as UTF-8 strings.
std::vector<std::string> Utf8Texts(const QStringList& Texts) {
  std::vector<std::string> Out;
  for (const QString& Text : Texts)
    Out.push_back(Text.toStdString());
  return Out;
}

// Only the icons the cases expect get a name of their own; the rest share one text, so an
// unexpected icon shows up as a mismatch.
QString IconName(QMessageBox::Icon Icon) {
  switch (Icon) {
  case QMessageBox::NoIcon:
    return QStringLiteral("no icon");
  case QMessageBox::Critical:
    return QStringLiteral("stop");
  default:
    return QStringLiteral("other icon");
  }
}

}  // namespace

TProbedWindow::TProbedWindow() {
  SetModalRunner([this](QDialog& Dialog) { return Answer(Dialog); });
}

void TProbedWindow::AnswerDialogWithFile(const QString& Path) { DialogAnswers_.emplace_back(Path); }

// A planned cancel is queued as an empty answer, which keeps it apart from an empty queue, counted
// as a script miss.
void TProbedWindow::AnswerDialogWithCancel() { DialogAnswers_.emplace_back(std::nullopt); }

void TProbedWindow::Click(const char* ButtonName) {
  // ButtonName must be the object name of a button in this window, since the lookup gives null for
  // an unknown name.
  QTest::mouseClick(findChild<QAbstractButton*>(QLatin1String(ButtonName)), Qt::LeftButton);
}

QLineEdit* TProbedWindow::Edit(const char* Name) const { return findChild<QLineEdit*>(QLatin1String(Name)); }

bool TProbedWindow::DropFiles(const char* Name, const std::vector<std::string>& Paths) {
  // The events keep only a pointer to this data, so it has to outlive both of them.
  QMimeData Files;
  QList<QUrl> Urls;
  for (const std::string& Path : Paths)
    Urls << QUrl::fromLocalFile(QString::fromStdString(Path));
  Files.setUrls(Urls);
  // File managers give the paths as text too, which a text box would take.
  Files.setText(Urls.value(0).toLocalFile());
  QWidget* Target = findChild<QWidget*>(QLatin1String(Name));
  const QPointF At = Target->rect().center();
  QDragEnterEvent Enter(At.toPoint(), Qt::CopyAction, &Files, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Target, &Enter);
  QDropEvent Drop(At, Qt::CopyAction, &Files, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Target, &Drop);
  // Tells whether the drag was taken, not what the drop then did.
  return Enter.isAccepted();
}

QString TProbedWindow::Panel(int Index) const {
  return findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(Index))->text();
}

void TProbedWindow::SetStatusText(int Panel, const std::string& Text) {
  // Latin-1 maps each byte to one character, so no byte is lost here: byte E9 is kept as one
  // character and comes out of TProbedFace::Stages as the two UTF-8 bytes C3 A9.
  if (Panel == StatusPanelStage)
    Stages << QString::fromLatin1(Text);
  // The qualified call reaches the real window; an unqualified one would call this override again
  // without end.
  TFMain::SetStatusText(Panel, Text);
}

// Message boxes are logged and answered with OK without using up a queued answer. What is not a
// message box must be a file dialog, or the cast by reference throws std::bad_cast.
int TProbedWindow::Answer(QDialog& Dialog) {
  if (auto* Box = qobject_cast<QMessageBox*>(&Dialog)) {
    const QString Buttons = Box->standardButtons() == QMessageBox::Ok ? QStringLiteral("OK") : QStringLiteral("other");
    Boxes << QStringList{Box->windowTitle(), IconName(Box->icon()), Box->text(), Buttons}.join(u'|');
    return QMessageBox::Ok;
  }
  auto& FileDialog = dynamic_cast<QFileDialog&>(Dialog);
  // Logged before the answer is looked up, so a missed dialog is recorded too; with nothing
  // selected the entry is empty.
  DialogOpenedOn << FileDialog.selectedFiles().value(0);
  if (DialogAnswers_.empty()) {
    ++ScriptMisses;
    return QDialog::Rejected;
  }
  // Copied, not referenced, because pop_front destroys the element.
  const std::optional<QString> Answer = DialogAnswers_.front();
  DialogAnswers_.pop_front();
  if (!Answer)
    return QDialog::Rejected;
  // The dialog would warn about a missing file in a modal box of its own, out of the script's reach.
  if (!QFileInfo(*Answer).isFile()) {
    ++ScriptMisses;
    return QDialog::Rejected;
  }
  FileDialog.selectFile(*Answer);
  // The dialog may decline the selection and stay open, so its own result is read back instead of
  // assuming acceptance.
  Dialog.accept();
  return Dialog.result();
}

TProbedFace::TProbedFace() : Window_(std::make_unique<TProbedWindow>()) {}

// Defined where TProbedWindow is a complete type, which unique_ptr needs to delete it.
TProbedFace::~TProbedFace() = default;

std::string TProbedFace::PathIn(const TTempDir& Folder, std::string_view Relative) const { return Folder / Relative; }

void TProbedFace::Type(const char* Box, const std::string& Text) {
  Window_->Edit(Box)->setText(QString::fromStdString(Text));
}

std::string TProbedFace::Text(const char* Box) const { return Window_->Edit(Box)->text().toStdString(); }

void TProbedFace::Click(const char* Button) { Window_->Click(Button); }

void TProbedFace::AnswerDialogWithFile(const std::string& Path) {
  Window_->AnswerDialogWithFile(QString::fromStdString(Path));
}

void TProbedFace::AnswerDialogWithCancel() { Window_->AnswerDialogWithCancel(); }

void TProbedFace::TakeReport(const std::string& Path) { Window_->TakeReport(Path); }

void TProbedFace::Drop(const std::vector<std::string>& Paths) { Window_->DropFiles("eRondFile", Paths); }

std::vector<std::string> TProbedFace::Stages() const { return Utf8Texts(Window_->Stages); }

void TProbedFace::ForgetStages() { Window_->Stages.clear(); }

std::vector<std::string> TProbedFace::Boxes() const { return Utf8Texts(Window_->Boxes); }

std::string TProbedFace::Panel(int Index) const { return Window_->Panel(Index).toStdString(); }

std::string TProbedFace::SurveyProgram() const { return Window_->GetSurveyProgram(); }

int TProbedFace::ScriptMisses() const { return Window_->ScriptMisses; }

TWindowOps& TProbedFace::Ops() { return *Window_; }

// On a failure QVERIFY2 returns from this function only; the caller goes on, so this belongs at
// the end of a test.
void ExpectNoFaults(const std::vector<std::string>& Faults) { QVERIFY2(Faults.empty(), FaultText(Faults).c_str()); }
