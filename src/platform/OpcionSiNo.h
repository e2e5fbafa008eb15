#pragma once
#include <QWidget>

class QButtonGroup;
class QRadioButton;

// A pair of option buttons answering one question, element (0) and element
// (1) (objectNames "Name(0)" and "Name(1)"). Unlike a plain exclusive pair it
// can show neither answer, as a question not answered yet.
// Value: "0" when (0) is on, "1" when (1) is on, "" when neither.
class OpcionSiNo : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString valor READ Valor WRITE FijaValor NOTIFY Cambio)
public:
    explicit OpcionSiNo(const QString& nombre, const QString& texto0 = QStringLiteral("No"),
                        const QString& texto1 = QStringLiteral("Si"), QWidget* parent = nullptr);

    QString Valor() const;
    // "0" or "1" turns that element on; anything else shows neither.
    void FijaValor(const QString& valor);
    bool Elegido(int indice) const;
    // -1 when neither is on.
    int Indice() const;
    QRadioButton* Boton(int indice) const;
    // While its Click runs: the element that was on before (-1 neither).
    int Anterior() const { return ultimo_.isEmpty() ? -1 : ultimo_.toInt(); }

signals:
    // An element was turned on, by the user or by code (as an option's Click).
    void Click(int indice);
    // The value changed ("" included).
    void Cambio(const QString& valor);

private:
    QButtonGroup* grupo_;
    QRadioButton* botones_[2];
    QString ultimo_;
};
