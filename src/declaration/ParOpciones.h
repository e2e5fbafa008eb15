#pragma once
#include <QButtonGroup>
#include <QRadioButton>
#include <QWidget>
#include <functional>

// An option pair that can show neither answer, its two buttons named as the
// control array elements ("OptPlan(1)", "OptPlan(2)"). Stands in for the
// shared yes/no component until it is available.
class ParOpciones : public QWidget {
    Q_OBJECT
public:
    ParOpciones(const QString& nombre, int primero, const QString& texto0, const QString& texto1,
                QWidget* parent = nullptr);
    int Seleccion() const;  // the selected index, -1 for none
    // Selecting runs the click handler, as a code selection does.
    void Selecciona(int indice);
    // Unselects both without running the handler.
    void Limpia();
    QRadioButton* Boton(int indice) const;
    std::function<void(int)> alClic;

private:
    int primero_;
    QRadioButton* botones_[2];
    QButtonGroup grupo_;
};
