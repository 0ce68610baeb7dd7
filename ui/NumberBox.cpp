// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NumberBox.h"

#include <QLineEdit>

TNumberBox::TNumberBox(QWidget* Parent) : QDoubleSpinBox(Parent) {
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& Text) {
        const std::optional<double> Number = NumberOf(Text);
        SetRefused(Number && (*Number < minimum() || *Number > maximum())
                       ? QString(Text).remove(prefix()).remove(suffix()).trimmed()
                       : QString());
    });
    // Arrows, keys and the program set only good values.
    connect(this, &QDoubleSpinBox::valueChanged, this, [this] { SetRefused({}); });
}

std::optional<double> TNumberBox::NumberOf(const QString& Text) const {
    QString Bare = Text;
    if (!prefix().isEmpty() && Bare.startsWith(prefix())) Bare.remove(0, prefix().size());
    if (!suffix().isEmpty() && Bare.endsWith(suffix())) Bare.chop(suffix().size());
    bool Ok = false;
    const double Number = locale().toDouble(Bare.trimmed(), &Ok);
    if (!Ok) return std::nullopt;
    return Number;
}

QValidator::State TNumberBox::validate(QString& Text, int& Position) const {
    const QValidator::State State = QDoubleSpinBox::validate(Text, Position);
    if (State != QValidator::Invalid) return State;
    // Beyond the range but a number: shown as typed, so that it can be refused aloud, and never
    // taken as the value.
    const std::optional<double> Number = NumberOf(Text);
    if (Number && (*Number < minimum() || *Number > maximum())) return QValidator::Intermediate;
    return State;
}

QString TNumberBox::RefusalText() const {
    if (Refused_.isEmpty()) return {};
    const auto Limit = [this](double V) { return locale().toString(V, 'g', 15) + suffix(); };
    return Refused_ + suffix() + QStringLiteral(" is outside ") + Limit(minimum()) +
           QStringLiteral(" to ") + Limit(maximum()) + QStringLiteral("; ") +
           locale().toString(value(), 'f', decimals()) + suffix() + QStringLiteral(" is used");
}

void TNumberBox::SetRefused(const QString& Text) {
    if (Text == Refused_) return;
    Refused_ = Text;
    if (OnRefusedChanged) OnRefusedChanged();
}
