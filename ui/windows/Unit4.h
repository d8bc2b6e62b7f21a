// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The best-games window: the three best wins of each arrangement, read afresh from the
// high-score file each time the window is shown.

#include <QDialog>

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;
class TImage;

class TForm4 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm4(QWidget* parent = nullptr);

    // The high-score file the window reads; set before it is shown.
    void SetBestFilePath(const QString& path) { bestFilePath_ = path; }
    const QString& BestFilePath() const { return bestFilePath_; }

    TImage* Image1 = nullptr; // the background, stretched over the whole window
    TImage* Image2 = nullptr; // the square arrangement's icon, over the right table
    TImage* Image3 = nullptr; // the triangle arrangement's icon, over the left table
    QFrame* Bevel1 = nullptr; // frame of the left table
    QFrame* Bevel2 = nullptr; // moves column of the right table
    QFrame* Bevel3 = nullptr; // row lines of the left table
    QFrame* Bevel4 = nullptr;
    QFrame* Bevel5 = nullptr; // moves column of the left table
    QFrame* Bevel6 = nullptr; // row lines of the right table
    QFrame* Bevel7 = nullptr; // frame of the right table
    QFrame* Bevel8 = nullptr;
    // Names and move counts, places 1..3 from the top: triangle on the left, square on the
    // right.
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QPushButton* SpeedButton1 = nullptr; // OK, the default button, drawn flat

    // The six entries as the keyboard and a screen reader reach them, triangle places 1–3,
    // then square places 1–3; each reads its whole entry.
    std::array<QLabel*, 6> Entries{};

    std::array<QLabel*, 3> TriangleNameLabels{};
    std::array<QLabel*, 3> SquareNameLabels{};
    std::array<QLabel*, 3> TriangleMovesLabels{};
    std::array<QLabel*, 3> SquareMovesLabels{};

    // The next showing opens on this entry, a new record, instead of triangle place 1; place 0
    // is the arrangement's first entry.
    void OpenOnEntry(int32_t arrangement, int place);

    void FormCreate();
    // Reads the table (creating the default file when there is none) and fills the labels.
    // A file error raises TIOError and leaves the labels as they were.
    void FormActivate();
    void SpeedButton1Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString bestFilePath_;
    std::size_t firstEntry_ = 0; // of the next showing
};
