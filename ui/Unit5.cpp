/*
 * A dialog that takes all its behaviour from QDialog, parent included.
 */
#include "ui/Unit5.h"

TForm5::TForm5(QWidget* parent) : QDialog(parent) {}
