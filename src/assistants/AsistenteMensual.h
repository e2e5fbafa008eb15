#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <vector>

#include "VentanaAsistente.h"

class CajaImporte;
class EncabezadoColumna;
class QLabel;
class QPushButton;

// The monthly assistants of casillas 128, 130, 126 and 131: one amount box per
// period and column, kept as the monthly rows of TMPACTA under the
// assistant's kind (tipo_asist). One class; each casilla is a configuration.
//
// Periods 1 to 16 are the twelve months of the exercise and the first four of
// the next year (casilla 131's from April: its first three are hidden, and
// neither shown, counted nor kept). "Aceptar" replaces every row of the kind
// by the periods that hold an amount, in one transaction (a new return's
// header is marked first), once the figure it hands back fits its casilla as
// the casilla stores it. An import writes its rows at once; an "Aceptar" so
// refused, and leaving the window without accepting, put the kind's rows
// back as they were when the window opened.
class AsistenteMensual : public VentanaAsistente {
    Q_OBJECT
    Q_PROPERTY(QString sCasilla MEMBER sCasilla)
    Q_PROPERTY(QString sTotal MEMBER sTotal)
    Q_PROPERTY(double dTotal MEMBER dTotal)
public:
    // How the window totals and what it hands back.
    enum class Clase { Pagos128, Retenciones130, Itan126, Itan131 };
    explicit AsistenteMensual(Clase clase, QWidget* parent = nullptr);

    QString sCasilla;
    QString sTotal;     // 128 and 130
    double dTotal = 0;  // 126 and 131

    void Form_Load() override;
    // The row total of one period (128) or the window total.
    void CalcularTotal(int periodo);
    void Aceptar();
    void Cancelar();
    void Importar();

    CajaImporte* Caja(int columna, int periodo) const;
    QLineEdit* TotalVentana() const { return total_; }

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    struct Columna {
        const char* arreglo;
        const char* campo;
        const char* titulo;
        bool visible;
    };
    void Construye();
    void CargaFilas();
    // The periods the kind has a row of.
    QStringList PeriodosConFila();
    void TotalGeneral();
    bool PeriodoVacio(int periodo, bool recortado) const;
    int PrimeraCaja() const { return clase_ == Clase::Itan131 ? 4 : 1; }
    QString TipoAsist() const;
    int NumeroCasilla() const;
    // The kind's rows as the window found them, and putting them back.
    void TomaFilas();
    void RestauraFilas();

    Clase clase_;
    std::vector<Columna> columnas_;
    QHash<QPair<int, int>, CajaImporte*> cajas_;  // (column, period)
    QHash<int, QLineEdit*> totalesFila_;          // 128: the total of each period
    QHash<int, QLabel*> rotulos_;                 // the period captions by period
    QLineEdit* total_ = nullptr;
    QLabel *titulo_ = nullptr, *rotuloTotal_ = nullptr;
    EncabezadoColumna* encabezado_ = nullptr;
    QList<EncabezadoColumna*> titulosColumna_;
    QPushButton *grabar_ = nullptr, *cerrar_ = nullptr, *importar_ = nullptr;
    bool enfocada_ = false;
    bool cargada_ = false;
    bool importo_ = false;              // an import ran: the rows may differ from those found
    QList<QVariantList> filasAlAbrir_;  // the kind's rows when the window opened
    bool filasTomadas_ = false;         // ... read without failure
    double dTotalAlAbrir_ = 0;
};

class FrmAnexo128 : public AsistenteMensual {
    Q_OBJECT
public:
    explicit FrmAnexo128(QWidget* parent = nullptr) : AsistenteMensual(Clase::Pagos128, parent) {}
};
class FrmAnexo130 : public AsistenteMensual {
    Q_OBJECT
public:
    explicit FrmAnexo130(QWidget* parent = nullptr) : AsistenteMensual(Clase::Retenciones130, parent) {}
};
class FrmAnexo126 : public AsistenteMensual {
    Q_OBJECT
public:
    explicit FrmAnexo126(QWidget* parent = nullptr) : AsistenteMensual(Clase::Itan126, parent) {}
};
class FrmAnexo131 : public AsistenteMensual {
    Q_OBJECT
public:
    explicit FrmAnexo131(QWidget* parent = nullptr) : AsistenteMensual(Clase::Itan131, parent) {}
};
