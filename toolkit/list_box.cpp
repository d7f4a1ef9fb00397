#include "toolkit/list_box.h"

#include "toolkit/text.h"

#include <QAbstractListModel>
#include <QListView>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace toolkit {
namespace {

class Rows : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const QStringList& Texts() const { return texts_; }
    int Count() const { return static_cast<int>(texts_.size()); }

    void Clear() {
        beginResetModel();
        texts_.clear();
        endResetModel();
    }

    void Append(QString text) {
        beginInsertRows({}, Count(), Count());
        texts_.append(std::move(text));
        endInsertRows();
    }

    void Remove(int row) {
        beginRemoveRows({}, row, row);
        texts_.removeAt(row);
        endRemoveRows();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Count(); }

    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole ? texts_.value(index.row()) : QVariant();
    }

private:
    QStringList texts_;
};

} // namespace

class ListBox::View : public QListView {
public:
    View() {
        setModel(rows);
        setUniformItemSizes(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    int SelectedRow() const { return selectedIndexes().value(0).row(); }

    // Also moves the row that the arrow keys start from.
    void SelectQuietly(int row) {
        const QScopedValueRollback guard(quiet_, true);
        // Left to its timer, the layout of new rows can come after the next paint and cause a second one.
        executeDelayedItemsLayout();
        selectionModel()->setCurrentIndex(rows->index(row), QItemSelectionModel::ClearAndSelect);
    }

    Rows* const rows = new Rows(this);
    Handler click = [] {};
    Handler focus = [] {};

protected:
    // Skips the item view's own handling, which makes row 0 current: the first Down would then land on row 1.
    void focusInEvent(QFocusEvent* event) override {
        QAbstractScrollArea::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
        viewport()->update();
        focus();
    }

    // No modifier key deselects a row, or moves on without selecting.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* /*event*/) const override {
        return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
    }

    // With no current row Qt answers every key with the first row.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        return action == MoveEnd ? rows->index(rows->Count() - 1) : QListView::moveCursor(action, modifiers);
    }

    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override {
        QListView::selectionChanged(selected, deselected);
        if (!quiet_ && !selected.isEmpty()) {
            TakeFocus();
            click();
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        const bool onSelectedRow = selectionModel()->isSelected(indexAt(event->position().toPoint()));
        QListView::mousePressEvent(event);
        if (onSelectedRow) {
            click();
        }
    }

    // With no current row Qt would show no sign of the focus.
    void paintEvent(QPaintEvent* event) override {
        QListView::paintEvent(event);
        if (hasFocus() && !currentIndex().isValid()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = visualRect(indexAt({0, 0}));
            option.backgroundColor = palette().base().color();
            QStylePainter(viewport(), this).drawPrimitive(QStyle::PE_FrameFocusRect, option);
        }
    }

    // Qt does not know of that mark: it would leave it beside a new current row, and scroll it along with the rows.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        QListView::currentChanged(current, previous);
        viewport()->update();
    }

    void scrollContentsBy(int dx, int dy) override {
        QListView::scrollContentsBy(dx, dy);
        viewport()->update();
    }

private:
    // A drag or a screen reader can select in a list that lacks the focus.
    void TakeFocus() {
        setFocus();
        if (!hasFocus()) {
            // In an inactive window the focus event only comes with the next activation.
            focus();
        }
    }

    bool quiet_ = false;
};

ListBox::ListBox(Control& parent, Box place, std::string_view spokenName)
    : Control(std::make_unique<View>(), parent, place) {
    Widget().setAccessibleName(ToQt(spokenName));
}

void ListBox::OnClick(Handler handler) {
    As<View>().click = std::move(handler);
}

void ListBox::OnFocus(Handler handler) {
    As<View>().focus = std::move(handler);
}

void ListBox::Clear() {
    As<View>().rows->Clear();
    As<View>().verticalScrollBar()->setValue(0);
}

void ListBox::Append(std::string_view text) {
    As<View>().rows->Append(ToQt(text));
}

void ListBox::Remove(int index) {
    // Qt would hand the selection on to a neighbour.
    if (index == SelectedIndex()) {
        SetSelectedIndex(-1);
    }
    As<View>().rows->Remove(index);
}

int ListBox::Count() const {
    return As<View>().rows->Count();
}

std::string ListBox::Entry(int index) const {
    return As<View>().rows->Texts().value(index).toStdString();
}

int ListBox::SelectedIndex() const {
    return As<View>().SelectedRow();
}

void ListBox::SetSelectedIndex(int index) {
    As<View>().SelectQuietly(index);
}

std::string ListBox::Text() const {
    return Entry(SelectedIndex());
}

void ListBox::SetText(std::string_view text) {
    SetSelectedIndex(text.empty() ? -1 : static_cast<int>(As<View>().rows->Texts().indexOf(ToQt(text))));
}

} // namespace toolkit
