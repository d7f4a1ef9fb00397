#include "toolkit/drop_down.h"

#include "toolkit/text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringListModel>

namespace toolkit {

DropDown::DropDown(Control& parent, Box place, std::string_view spokenName, std::span<const std::string_view> entries)
    : Control(std::make_unique<QComboBox>(), parent, place) {
    auto& combo = As<QComboBox>();
    combo.setAccessibleName(ToQt(spokenName));
    combo.setMaxVisibleItems(20);
    // The default policy measures every entry, for a size that is never used.
    combo.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    QStringList texts;
    for (const std::string_view entry : entries) {
        texts.append(ToQt(entry));
    }
    combo.setModel(new QStringListModel(texts, &combo));

    combo.setEditable(true);
    combo.setCompleter(nullptr);
    combo.setInsertPolicy(QComboBox::NoInsert);
    // Through these two Qt would still select an entry whose name was typed in full.
    QObject::disconnect(combo.lineEdit(), &QLineEdit::returnPressed, &combo, nullptr);
    QObject::disconnect(combo.lineEdit(), &QLineEdit::editingFinished, &combo, nullptr);

    combo.setCurrentIndex(-1);
    QObject::connect(&combo, &QComboBox::activated, &combo, [this] { click_(); });
}

int DropDown::SelectedIndex() const {
    return As<QComboBox>().currentIndex();
}

void DropDown::SetSelectedIndex(int index) {
    As<QComboBox>().setCurrentIndex(index);
    click_();
}

std::string DropDown::Text() const {
    return As<QComboBox>().currentText().toStdString();
}

} // namespace toolkit
