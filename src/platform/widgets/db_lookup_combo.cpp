#include "platform/widgets/db_lookup_combo.h"

#include "platform/busy.h"
#include "platform/errors.h"
#include "platform/widgets/dataset_model.h"
#include "platform/widgets/shared_palette.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QListView>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>

namespace vlt::widgets {

using data::Dataset;
using data::Filter;

namespace {
bool sameKey(const QVariant& a, const QVariant& b) { return Filter::compare(a, b) == 0; }
bool isNullKey(const QVariant& v) { return !v.isValid() || v.isNull(); }
} // namespace

DBLookupCombo::DBLookupCombo(QWidget* parent)
    : QComboBox(parent), models_(new QObject(this)), link_(this, [this] { reload(); })
{
    // A list of many thousand rows must not be measured or walked as a whole.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(12);
    if (auto* lv = qobject_cast<QListView*>(view()))
        lv->setUniformItemSizes(true);
    face_ = new QStandardItemModel(models_);
    connect(this, &QComboBox::activated, this, guarded([this](int index) {
        if (!whole_ || !list_ || !list_->isActive() || index < 0)
            return;
        applyKey(list_->valueAt(index, keyField_), true);
    }));
}

void DBLookupCombo::paintEvent(QPaintEvent*)
{
    // The look-ups are wide and their marks change with every contract: drawn from the
    // style's cache, a face costs a copy instead of its gradients.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.palette = sharedPalette(opt.palette);
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        opt.palette.setBrush(QPalette::ButtonText, opt.palette.placeholderText());
        opt.currentText = placeholderText();
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

void DBLookupCombo::setListSource(Dataset* list, const QString& keyField, const QString& listField)
{
    if (list_)
        disconnect(list_, nullptr, this, nullptr);
    list_ = list;
    keyField_ = keyField;
    listField_ = listField;
    // Told of a change of rows before the model is: a list not in use whose rows are no longer
    // at hand (a search of a shared big table) leaves the combo first, so that the model's
    // reset asks for no count of them.
    if (list)
        connect(list, &Dataset::rowsChanged, this, guarded([this] {
            if (whole_ && !inUse_ && list_->isActive() && !list_->rowsAtHand())
                setWhole(false);
        }));
    auto* old = model_;
    model_ = new DatasetModel(list, models_);
    model_->setColumns({{listField, {}, {}}});
    whole_ = true; // the face in place first, whatever was; listChanged puts the whole list if due
    setWhole(false);
    delete old;
    listActive_ = false;
    if (list)
        connect(list, &Dataset::rowsChanged, this, guarded([this] { listChanged(); }));
    listChanged();
}

void DBLookupCombo::setWhole(bool whole)
{
    if (whole == whole_ && model() == (whole ? static_cast<QAbstractItemModel*>(model_) : face_))
        return;
    whole_ = whole;
    setModel(whole ? static_cast<QAbstractItemModel*>(model_) : face_);
    setModelColumn(0);
}

void DBLookupCombo::showPopup()
{
    if (readOnly_)
        return;
    if (!whole_) {
        inUse_ = true;
        runGuarded([this] {
            setWhole(true);
            showKey();
        });
    }
    QComboBox::showPopup();
}

void DBLookupCombo::hidePopup()
{
    QComboBox::hidePopup();
    shrinkLater();
}

void DBLookupCombo::shrinkLater()
{
    if (!inUse_)
        return;
    // After the choice the closed list reports (activated comes after the list hides).
    vlt::busy::singleShot(0, this, guarded([this] {
        if (inUse_ && !view()->isVisible() && !hasFocus()) {
            inUse_ = false;
            listChanged();
        }
    }));
}

void DBLookupCombo::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    if (e->reason() != Qt::PopupFocusReason)
        shrinkLater();
}

void DBLookupCombo::keyPressEvent(QKeyEvent* e)
{
    if (readOnly_) {
        e->ignore();
        return;
    }
    // Stepping through a closed list by keys needs the whole list in place.
    const int k = e->key();
    const bool steps = k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown
        || k == Qt::Key_Home || k == Qt::Key_End || (!e->text().isEmpty() && e->text().at(0).isPrint());
    if (steps && !whole_) {
        inUse_ = true;
        setWhole(true);
        showKey();
    }
    QComboBox::keyPressEvent(e);
}

void DBLookupCombo::wheelEvent(QWheelEvent* e)
{
    if (readOnly_) {
        e->ignore();
        return;
    }
    if (!whole_) {
        inUse_ = true;
        setWhole(true);
        showKey();
    }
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
    if (sameKey(key, key_)) {
        // The same key again changes nothing but still puts the list on it: callers refilter
        // a list (its first row current then) and set the key they want read from it.
        moveList();
        return;
    }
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
    // The list was opened or read again: the text shows the key. A list just opened goes to
    // the key; a change of its rows moves no row, since several look-ups share the list.
    const bool opened = list_ && list_->isActive() && !listActive_;
    listActive_ = list_ && list_->isActive();
    if (opened && !list_->isEditing() && !isNullKey(key_)
        && (list_->isEmpty() || !sameKey(list_->value(keyField_), key_)))
        moveList();
    // A closed list shows nothing either way and keeps the model it had (a big table's stays
    // out of the combo, so that opening it asks for no count; the models are not swapped at
    // every activation).
    if (list_ && list_->isActive())
        setWhole(inUse_ || list_->rowsAtHand());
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
    const bool known = list_ && list_->isActive() && !isNullKey(key_);
    if (whole_) {
        const int index = known ? list_->find(keyField_, key_) : -1;
        if (index != currentIndex())
            setCurrentIndex(index);
        return;
    }
    const std::optional<QString> text = known ? list_->shownText(keyField_, key_, listField_) : std::nullopt;
    if (!text) {
        if (face_->rowCount() > 0)
            face_->removeRows(0, face_->rowCount());
        if (currentIndex() != -1)
            setCurrentIndex(-1);
        return;
    }
    if (face_->rowCount() == 0)
        face_->appendRow(new QStandardItem(*text));
    else if (face_->item(0)->text() != *text)
        face_->item(0)->setText(*text);
    if (currentIndex() != 0)
        setCurrentIndex(0);
}

} // namespace vlt::widgets
