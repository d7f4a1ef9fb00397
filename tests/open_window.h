/*
 * Gives the window tests a shown, active Form1 along with helpers to act on it and to read it
 * back. Input helpers send events to the QWindow in window coordinates, while Choose and LookUp
 * set a control's value directly. Reading helpers return plain vectors of text, so one comparison
 * covers a whole panel or all six lists. The expected values in the tests depend on the order in
 * which these vectors are built.
 */
#pragma once

#include "app/form1.h"

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <vector>

using Texts = std::vector<std::string>;

inline Texts RowsOf(const toolkit::ListBox& list) {
    Texts rows;
    for (int index = 0; index < list.Count(); ++index) {
        rows.push_back(list.Entry(index));
    }
    return rows;
}

inline Texts CaptionsOf(std::initializer_list<const toolkit::Label*> labels) {
    Texts captions;
    for (const toolkit::Label* label : labels) {
        captions.push_back(label->Caption());
    }
    return captions;
}

inline QListView& ViewOf(const toolkit::ListBox& list) {
    // The cast to a reference throws std::bad_cast if the list is ever built on another widget,
    // rather than yielding null.
    return dynamic_cast<QListView&>(list.Widget());
}

// The real window, shown and active. Input goes in through its QWindow, as the platform's would.
class OpenWindow : public testing::Test, public Form1 {
protected:
    void SetUp() override {
        window.Show();
        // Keys reach the focused control only in an active window. If the wait fails, GoogleTest
        // skips the test's body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window.Widget()));
    }

    QWindow* Surface() const { return window.Widget().windowHandle(); }
    QComboBox& Combo() const { return dynamic_cast<QComboBox&>(cmbpokemon.Widget()); }

    void Choose(SpeciesKey entry) {
        const auto* const found = std::ranges::find(SpeciesList, entry);
        // A fatal assertion returns from this helper only; the calling test is marked as failed
        // but runs on.
        ASSERT_NE(found, SpeciesList.end()) << entry;
        cmbpokemon.SetSelectedIndex(static_cast<int>(found - SpeciesList.begin()));
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const { QTest::keyClick(Surface(), key, modifiers); }

    void Type(std::string_view text) const {
        for (const char character : text) {
            // Sends one key for each char, so the text has to be ASCII; a letter such as é would
            // be split into its UTF-8 bytes.
            QTest::keyClick(Surface(), character);
        }
    }

    QPoint PlaceOfRow(const toolkit::ListBox& list, int row) const {
        const QListView& view = ViewOf(list);
        // visualRect is relative to the viewport, hence the mapping to the window. Nothing scrolls
        // here, so a row out of view gives a point outside the list, and the caller must see to it
        // that the row is visible.
        return view.viewport()->mapTo(&window.Widget(), view.visualRect(view.model()->index(row, 0)).center());
    }

    void Click(const toolkit::ListBox& list, int row, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::mouseClick(Surface(), Qt::LeftButton, modifiers, PlaceOfRow(list, row));
    }

    void TurnWheel(QPoint place, int notchesUp) const {
        // Qt counts 120 for one notch, positive away from the user: -2 gives -240, which scrolls a
        // list down.
        QWheelEvent turn(place, Surface()->mapToGlobal(place), {}, {0, 120 * notchesUp}, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        // Qt passes only a spontaneous turn on from the drop-down's text to the drop-down.
        QSpontaneKeyEvent::setSpontaneous(&turn);
        qApp->notify(Surface(), &turn);
    }

    void LookUp(MoveKey key) {
        Text1.SetText(key);
        MoveDescript();
    }

    // AllRows, SelectedRows and the row counts in the panel tests follow this order, so a change
    // here shifts their expected values.
    std::array<toolkit::ListBox*, 6> Lists() { return {&lstlevel, &lstegg, &lsttutor, &lstemerald, &lsttm, &lsthm}; }

    std::vector<Texts> AllRows() {
        std::vector<Texts> rows;
        for (const toolkit::ListBox* list : Lists()) {
            rows.push_back(RowsOf(*list));
        }
        return rows;
    }

    Texts SelectedRows() {
        Texts rows;
        for (const toolkit::ListBox* list : Lists()) {
            for (const QModelIndex& index : ViewOf(*list).selectionModel()->selectedIndexes()) {
                rows.push_back(list->Entry(index.row()));
            }
        }
        return rows;
    }

    Texts MoveCaptions() const {
        return CaptionsOf({&lblname, &lbltype, &lbldamage, &lblaccur, &lblpp, &lblctype, &lbljam, &lblappeal,
                           &lbldescript, &lbldescript2});
    }

    Texts ProfileCaptions() const {
        return CaptionsOf({&lblpkname, &lblspecie, &lblevo, &lbltype1, &lbltype2, &lblbreed1, &lblbreed2, &lblheight,
                           &lblweight, &lblexp, &lblitem});
    }

    Texts StatCaptions() const { return CaptionsOf({&Label14, &Label15, &Label16, &Label17, &Label18, &Label19}); }
    Texts AbilityCaptions() const { return CaptionsOf({&lblability1, &Label20, &lblability2, &Label21}); }
};
