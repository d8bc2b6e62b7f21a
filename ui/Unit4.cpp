/*
 * A dialog whose constructor only hands its parent to QDialog.
 */
#include "ui/Unit4.h"

TForm4::TForm4(QWidget* parent) : QDialog(parent) {}
