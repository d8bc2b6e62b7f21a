/*
 * A plain QDialog whose constructor does nothing but pass the parent on.
 */
#include "ui/Unit6.h"

TForm6::TForm6(QWidget* parent) : QDialog(parent) {}
