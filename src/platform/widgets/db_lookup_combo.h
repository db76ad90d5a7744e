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
#include "platform/widgets/field_link.h"

#include <QComboBox>
#include <QPointer>
#include <QVariant>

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

signals:
    void keyChanged(const QVariant& key);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void applyKey(const QVariant& key, bool byUser);
    void reload();
    void listChanged();
    void moveList();
    void showKey();
    QPointer<data::Dataset> list_;
    QString keyField_;
    QString listField_;
    DatasetModel* model_ = nullptr;
    FieldLink link_;
    QVariant key_;
    bool readOnly_ = false;
};

} // namespace vlt::widgets
