#pragma once
#include <QRadioButton>
#include <QWidget>
#include <functional>

class OpcionSiNo;

// An option pair of the declaration window on the shared yes/no component,
// numbered as the window numbers it: most pairs are (0)/(1), a few (the plan
// of accounts, the income regime) are (1)/(2).
class ParOpciones : public QWidget {
    Q_OBJECT
public:
    ParOpciones(const QString& nombre, int primero, const QString& texto0, const QString& texto1,
                QWidget* parent = nullptr);
    int Seleccion() const;  // the selected index, -1 for none
    // Selecting runs the click handler, as a code selection does.
    void Selecciona(int indice);
    // Selects the option and runs its click handler even when it was chosen
    // already, as the load applies a stored answer: the controls the answer
    // governs end as its handler leaves them, whatever chose it before.
    void Aplica(int indice);
    // Selects the option without running its handler: an answer greyed by
    // another one, given again while the load works out where its handler
    // stands among the others.
    void Restaura(int indice);
    // Unselects both without running the handler.
    void Limpia();
    // Left unanswered by a Limpia (a selection since forgets it).
    bool Limpiada() const { return limpiada_; }
    QRadioButton* Boton(int indice) const;
    std::function<void(int)> alClic;
    // Runs each click's handler: a user's click goes through the window's
    // guard of what the user entered (nested clicks pass straight through).
    std::function<void(const std::function<void()>&)> guardia;

    // The selection as it stands, and put back as it stood without running
    // the handler (a change the user takes back).
    struct Estado {
        int seleccion = -1;
        bool limpiada = false;
        bool operator==(const Estado&) const = default;
    };
    Estado Toma() const { return {Seleccion(), limpiada_}; }
    void Vuelve(const Estado& e);
    // While its click runs: the option selected before it (-1 none).
    int Anterior() const;

private:
    int primero_;
    OpcionSiNo* opcion_;
    bool limpiada_ = false;
    bool callada_ = false;
};
