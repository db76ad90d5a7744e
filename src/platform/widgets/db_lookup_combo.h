#pragma once
// A look-up combo: it lists the rows of a list dataset by their shown field and holds the key
// of the chosen row. Setting the key - by the user's choice, by setKeyValue from code, or by
// a picker writing the bound field - writes the bound field when its dataset is in insert
// or edit state (the user's choice first puts a browsing row into editing), moves the list
// dataset's current row to that key, and emits keyChanged. keyChanged fires for the user and
// for code alike, whenever the key changes; the list's row follows the key even when the
// combo is not bound to any field, except while the list itself holds a pending edit.
// A read-only combo keeps its look but takes no choice from the user (no list, no keys, no
// wheel); code still sets its key.
// Scale: a list whose rows are not all at hand (a big table) is not walked while the combo is
// closed: the combo then holds one item, the key's text, read by one indexed look-up, and
// puts the whole list in place (and finds the key's row) only when the user opens the list,
// steps through it by keys or the wheel. A change of the list's rows moves no list row.
// Small lists stay whole, so their items, count and indexes read as a plain combo's.
#include "platform/widgets/field_link.h"

#include <QComboBox>
#include <QPointer>
#include <QVariant>

class QStandardItemModel;

namespace vlt::widgets {

class DatasetModel;

class DBLookupCombo : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
public:
    explicit DBLookupCombo(QWidget* parent = nullptr);

    void setListSource(data::Dataset* list, const QString& keyField, const QString& listField);
    data::Dataset* listSource() const { return list_; }
    void setDataSource(data::Dataset* ds, const QString& field);
    data::Dataset* dataSource() const { return link_.dataset(); }
    QString dataField() const { return link_.field(); }
    void setAutoEdit(bool on) { link_.setAutoEdit(on); }

    QVariant keyValue() const { return key_; }
    void setKeyValue(const QVariant& key);
    QString shownText() const { return currentText(); }
    // The list row that holds the key, -1 when none does.
    int rowOf(const QVariant& key) const;

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool on) { readOnly_ = on; }
    void showPopup() override;
    void hidePopup() override;
    // The whole list is in place (always for a small list, while in use for a big one).
    bool isWhole() const { return whole_; }

signals:
    void keyChanged(const QVariant& key);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // QComboBox's own painting, with the shared copy of its palette (platform/widgets/shared_palette.h).
    void paintEvent(QPaintEvent* e) override;

private:
    void applyKey(const QVariant& key, bool byUser);
    void reload();
    void listChanged();
    void moveList();
    void showKey();
    void setWhole(bool whole);
    void shrinkLater();
    QPointer<data::Dataset> list_;
    QString keyField_;
    QString listField_;
    DatasetModel* model_ = nullptr;
    QStandardItemModel* face_ = nullptr; // the one item of a closed big list
    QObject* models_ = nullptr;          // owns both models, so that setModel deletes neither
    bool whole_ = true;
    bool listActive_ = false;            // the list was open at its last change
    bool inUse_ = false;                 // the user opened or stepped through the list
    FieldLink link_;
    QVariant key_;
    bool readOnly_ = false;
};

} // namespace vlt::widgets
