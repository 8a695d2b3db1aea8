// The scripted main window of the window tests.
#include "ProbedWindow.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace {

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

void TProbedWindow::AnswerDialogWithCancel() { DialogAnswers_.emplace_back(std::nullopt); }

void TProbedWindow::Click(const char* ButtonName) {
  QTest::mouseClick(findChild<QAbstractButton*>(QLatin1String(ButtonName)), Qt::LeftButton);
}

QLineEdit* TProbedWindow::Edit(const char* Name) const { return findChild<QLineEdit*>(QLatin1String(Name)); }

QString TProbedWindow::Panel(int Index) const {
  return findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(Index))->text();
}

void TProbedWindow::SetStatusText(int Panel, const std::string& Text) {
  if (Panel == StatusPanelStage)
    Stages << QString::fromLatin1(Text);
  TFMain::SetStatusText(Panel, Text);
}

int TProbedWindow::Answer(QDialog& Dialog) {
  if (auto* Box = qobject_cast<QMessageBox*>(&Dialog)) {
    const QString Buttons = Box->standardButtons() == QMessageBox::Ok ? QStringLiteral("OK") : QStringLiteral("other");
    Boxes << QStringList{Box->windowTitle(), IconName(Box->icon()), Box->text(), Buttons}.join(u'|');
    return QMessageBox::Ok;
  }
  auto& FileDialog = dynamic_cast<QFileDialog&>(Dialog);
  DialogOpenedOn << FileDialog.selectedFiles().value(0);
  if (DialogAnswers_.empty()) {
    ++ScriptMisses;
    return QDialog::Rejected;
  }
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
  Dialog.accept();
  return Dialog.result();
}
