/*
 * Shows one message at a time in a modal dialog: ShowMessage replaces the text and blocks in
 * exec() until the dialog is closed.
 */
#include "ui/Unit5.h"

#include "platform/data_files.h"
#include "ui/appearance.h"

namespace marlowin::ui {

TForm5::TForm5(const QDir& dataDirectory, QWidget* parent) : QDialog(parent, DialogFrame) {
  setupUi(this);
  Image1->setPixmap(QPixmap::fromImage(platform::LoadPicture(dataDirectory, "mymese.bmp")));
  // The label takes the size of the picture it has just received.
  Image1->adjustSize();
  BitBtn1->setIcon(LoadGlyph(dataDirectory, "Ok.bmp"));
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

  // Left of the screen's centre, as the board is.
  CentreOnScreen(*this, {-42, 0});
}

void TForm5::ShowMessage(const QString& text) {
  Memo1->setText(text);
  exec();
}

}  // namespace marlowin::ui
