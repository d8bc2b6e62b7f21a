/*
 * Builds a bare dialog; a non-null parent deletes it with itself.
 */
#include "ui/Unit2.h"

TForm2::TForm2(QWidget* parent) : QDialog(parent) {}
