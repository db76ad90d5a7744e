#pragma once
// A check box whose caption wraps onto further lines when the column is narrower than the
// caption, so the long conditions of the ДАГО tab stay readable; text() is the whole caption.
#include <QCheckBox>

class TDagoWrapCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TDagoWrapCheckBox(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // Width the caption asks for before it wraps, and the least it is given.
    static constexpr int PreferredWidth = 380;
    static constexpr int MinimumWidth = 260;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    int textLeft() const;
    QRect textRect(int width) const;
};
