// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture on a window: the few things the game needs of an image control.

#include <QImage>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
  public:
    explicit TImage(QWidget* parent = nullptr);

    // Assigning copies the picture (implicitly shared, so it is cheap).
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);

    int Tag = 0;

    // Leaves out every pixel of the colour of the picture's bottom-left pixel.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);
    // Scales the picture to the whole control.
    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);
    // Draws an unscaled picture in the middle of the control rather than at its top-left.
    bool Center() const { return center_; }
    void SetCenter(bool on);
    // Gives the control the size of its picture.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

  signals:
    void Click(TImage* sender);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Refresh();
    QSize LogicalSize() const;

    QImage picture_;
    QImage drawn_; // the picture with its key colour made transparent, when Transparent
    bool transparent_ = false;
    bool stretch_ = false;
    bool center_ = false;
    bool autoSize_ = false;
    bool pressed_ = false;
};
