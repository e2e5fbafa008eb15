#pragma once
#include <QHash>
#include <QString>
#include <vector>

#include "VentanaAsistente.h"

class CajaImporte;
class QFrame;
class QLineEdit;
class QPushButton;
class QScrollBar;

// One row of the additions or deductions assistant: its box, the casilla it
// is stored as, the key of the dialog that fills it, and its texts.
struct FilaAdicDeduc {
    int pagina;
    int caja;
    int casilla;
    const char* dialogo;
    const char* texto;
    const char* base;         // legal basis, "" when none
    const char* descripcion;  // tooltip, handed to the dialog
};

namespace FilasAdicDeduc {
const std::vector<FilaAdicDeduc>& Adiciones();
const std::vector<FilaAdicDeduc>& Deducciones();
}  // namespace FilasAdicDeduc

// The assistants of casillas 103 (additions) and 105 (deductions): one row per
// kind recognised by the law, each bound to a casilla of the return whose
// amount only its dialog sets. Both buttons store the rows in DET (one
// transaction) and hand the total back; a sent copy stores nothing. After a
// failed save, "&Cancelar", Escape and the window's close leave unsaved.
class AsistenteAdicDeduc : public VentanaAsistente {
    Q_OBJECT
    Q_PROPERTY(QString sTotal MEMBER sTotal)
    Q_PROPERTY(QString sInter MEMBER sInter)
public:
    enum class Anexo { Adiciones, Deducciones };
    AsistenteAdicDeduc(Anexo anexo, QWidget* parent = nullptr);

    QString sTotal;
    QString sInter;  // "1": the return declares international income

    void Form_Load() override;
    void Aceptar();
    void Cancelar();
    // What a key (Enter, Backspace, a digit) or a double-click does on a row.
    void AbreFila(int caja, int* tecla);

    CajaImporte* TxtMonto(int caja) const { return cajas_.value(caja); }
    QLineEdit* Total() const { return total_; }
    // The page shown by the scroll bar (1 to 4); 1 for the deductions.
    void MuestraPagina(int pagina);

protected:
    virtual QVariantList DatosDialogo(const FilaAdicDeduc& f) const;
    void reject() override;

private:
    void SalirSinGrabar();
    void Construye();
    void CalculaTotal();
    bool Graba();
    const FilaAdicDeduc* Fila(int caja) const;
    QString Numero() const {
        return anexo_ == Anexo::Adiciones ? QStringLiteral("103") : QStringLiteral("105");
    }

    Anexo anexo_;
    const std::vector<FilaAdicDeduc>& filas_;
    QHash<int, CajaImporte*> cajas_;
    QList<QFrame*> paginas_;
    QScrollBar* VScroll1 = nullptr;
    QLineEdit* total_ = nullptr;
    QPushButton *grabar_ = nullptr, *cancelar_ = nullptr;
    int cajaOtros_ = -1;
    QString totalCargado_;      // the total as loaded, the casilla's amount
    bool falloGrabar_ = false;  // a save failed: the window may be left unsaved
};

class FrmAnexo103 : public AsistenteAdicDeduc {
    Q_OBJECT
    Q_PROPERTY(QString sCasilla481 MEMBER sCasilla481)
    Q_PROPERTY(QString sCasilla483 MEMBER sCasilla483)
    Q_PROPERTY(QString sCas100 MEMBER sCas100)
    Q_PROPERTY(QString sParcial473 MEMBER sParcial473)
    Q_PROPERTY(QString sParcial473Rep MEMBER sParcial473Rep)
    Q_PROPERTY(QString sCas101 MEMBER sCas101)
public:
    explicit FrmAnexo103(QWidget* parent = nullptr) : AsistenteAdicDeduc(Anexo::Adiciones, parent) {}
    // Kept as the opener passes them; the window reads none of them.
    QString sCasilla481, sCasilla483, sCas100, sCas101;
    // The income bases of the recreational (731) and representation (540)
    // expense limits.
    QString sParcial473, sParcial473Rep;

protected:
    QVariantList DatosDialogo(const FilaAdicDeduc& f) const override;
};

class FrmAnexo105 : public AsistenteAdicDeduc {
    Q_OBJECT
public:
    explicit FrmAnexo105(QWidget* parent = nullptr) : AsistenteAdicDeduc(Anexo::Deducciones, parent) {}
};
