#pragma once
// A group of radio buttons with an item index, as the program's forms expect: setting the
// index from code emits itemIndexChanged just as the user's click does; -1 is no choice.
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QBoxLayout;
class QRadioButton;

namespace vlt::widgets {

class RadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)
    Q_PROPERTY(QStringList items READ items WRITE setItems)
public:
    explicit RadioGroup(const QString& caption = {}, QWidget* parent = nullptr);
    void setItems(const QStringList& items);
    QStringList items() const { return items_; }
    int itemIndex() const { return index_; }
    void setItemIndex(int index);
    QRadioButton* button(int index) const;
    void setColumns(int columns); // 1 lays the items out one under another
    QString text() const; // the chosen item's caption, empty when none

signals:
    void itemIndexChanged(int index);

private:
    void rebuild();
    QStringList items_;
    int index_ = -1;
    int columns_ = 1;
    QButtonGroup* group_;
    QList<QRadioButton*> buttons_;
};

} // namespace vlt::widgets
