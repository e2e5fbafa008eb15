#pragma once
#include <QHash>
#include <QString>

#include "VentanaAsistente.h"

class CajaImporte;
class QPushButton;
class QTabWidget;

// Casilla 464, the cost of sales, from its detail in three parts: goods
// bought and resold, goods produced and services. Every box is a casilla row
// of the open return in TMPFQVWDET (a negative "Otros Conceptos" amount under
// the casilla 200 lower); the result is 758 + 771 + 516.
class frmcostos : public VentanaAsistente {
    Q_OBJECT
    Q_PROPERTY(QString TotIni MEMBER TotIni)
    Q_PROPERTY(QString sNumAnexo MEMBER sNumAnexo)
    Q_PROPERTY(QString sValCas MEMBER sValCas)
    Q_PROPERTY(QString sTotal MEMBER sTotal)
public:
    explicit frmcostos(QWidget* parent = nullptr);

    QString TotIni, sNumAnexo, sValCas, sTotal;

    void Form_Load() override;
    bool valida();
    void Aceptar();
    void Cancelar();

    CajaImporte* txtmonto(int casilla) const { return cajas_.value(casilla); }
    QTabWidget* sstabCosto() const { return tabs_; }

    enum class Tipo { Ingreso, InventarioFinal, OtrosConceptos, Calculada };
    static Tipo TipoDe(int casilla);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CargaCasillaDet();
    void Forma(int casilla);
    void Recalcula(int casilla);
    void GrabaCostos();
    void AlEntrar(int casilla);
    void AlSalir(int casilla);
    void TeclaOtros(int casilla, int* tecla);

    QHash<int, CajaImporte*> cajas_;
    QTabWidget* tabs_ = nullptr;
    QPushButton *grabar_ = nullptr, *cancelar_ = nullptr;
};
