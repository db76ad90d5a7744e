#include "platform/widgets/db_lookup_combo.h"

#include "platform/errors.h"
#include "platform/widgets/dataset_model.h"

#include <QKeyEvent>
#include <QListView>
#include <QWheelEvent>

namespace vlt::widgets {

using data::Dataset;
using data::Filter;

namespace {
bool sameKey(const QVariant& a, const QVariant& b) { return Filter::compare(a, b) == 0; }
bool isNullKey(const QVariant& v) { return !v.isValid() || v.isNull(); }
} // namespace

DBLookupCombo::DBLookupCombo(QWidget* parent) : QComboBox(parent), link_(this, [this] { reload(); })
{
    // A list of many thousand rows must not be measured or walked as a whole.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(12);
    if (auto* lv = qobject_cast<QListView*>(view()))
        lv->setUniformItemSizes(true);
    connect(this, &QComboBox::activated, this, guarded([this](int index) {
        if (!list_ || !list_->isActive() || index < 0)
            return;
        applyKey(list_->valueAt(index, keyField_), true);
    }));
}

void DBLookupCombo::setListSource(Dataset* list, const QString& keyField, const QString& listField)
{
    if (list_)
        disconnect(list_, nullptr, this, nullptr);
    list_ = list;
    keyField_ = keyField;
    listField_ = listField;
    // setModel deletes the model it replaces, since the combo is its parent.
    model_ = new DatasetModel(list, this);
    model_->setColumns({{listField, {}, {}}});
    setModel(model_);
    setModelColumn(0);
    if (list)
        connect(list, &Dataset::rowsChanged, this, guarded([this] { listChanged(); }));
    listChanged();
}

void DBLookupCombo::showPopup()
{
    if (!readOnly_)
        QComboBox::showPopup();
}

void DBLookupCombo::keyPressEvent(QKeyEvent* e)
{
    if (readOnly_)
        e->ignore();
    else
        QComboBox::keyPressEvent(e);
}

void DBLookupCombo::wheelEvent(QWheelEvent* e)
{
    if (readOnly_)
        e->ignore();
    else
        QComboBox::wheelEvent(e);
}

void DBLookupCombo::setDataSource(Dataset* ds, const QString& field) { link_.bind(ds, field); }

void DBLookupCombo::setKeyValue(const QVariant& key) { applyKey(key, false); }

int DBLookupCombo::rowOf(const QVariant& key) const
{
    if (!list_ || !list_->isActive() || isNullKey(key))
        return -1;
    return list_->find(keyField_, key);
}

void DBLookupCombo::applyKey(const QVariant& key, bool byUser)
{
    if (sameKey(key, key_))
        return;
    if (link_.isBound()) {
        const bool writable = byUser ? link_.beginUserChange() : link_.editing();
        if (writable) {
            link_.writing = true;
            try {
                link_.dataset()->setValue(link_.field(), key);
            } catch (...) {
                link_.writing = false;
                throw;
            }
            link_.writing = false;
        }
    }
    key_ = key;
    moveList();
    showKey();
    emit keyChanged(key_);
}

void DBLookupCombo::reload()
{
    // The bound field changed under the combo: another row, a cancel, a picker's write.
    const QVariant k = link_.canRead() ? link_.dataset()->value(link_.field()) : QVariant();
    if (sameKey(k, key_))
        return;
    key_ = k;
    moveList();
    showKey();
    emit keyChanged(key_);
}

void DBLookupCombo::listChanged()
{
    // The list was opened or read again: its row follows the key, the text shows it.
    if (list_ && list_->isActive() && !list_->isEditing() && !isNullKey(key_)
        && (list_->isEmpty() || !sameKey(list_->value(keyField_), key_)))
        moveList();
    showKey();
}

void DBLookupCombo::moveList()
{
    // A list row being edited (a card open on the same table) is not moved away from.
    if (!list_ || !list_->isActive() || list_->isEditing() || isNullKey(key_))
        return;
    list_->locate(keyField_, key_);
}

void DBLookupCombo::showKey()
{
    int index = -1;
    if (list_ && list_->isActive() && !isNullKey(key_))
        index = list_->find(keyField_, key_);
    if (index != currentIndex())
        setCurrentIndex(index);
}

} // namespace vlt::widgets
