#pragma once
#include <QDate>
#include <QString>

#include "CajaImporte.h"
#include "DialogoEntrada.h"

class CajaFecha;
class ComboCodigo;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The frame the seven register entry dialogs share: one framed column of
// captioned fields, "&Grabar" (CmdGrabar) and "&Salir" (CmdCancelar) under it,
// the document-type list of the identity documents, and the boxes of the
// family (names, document numbers, amounts, dates), all on the entry-dialog base.
class DialogoRegistro : public DialogoEntrada {
    Q_OBJECT
public:
    // Today, for the checks that refuse a future date (tests fix it).
    QDate hoy = QDate::currentDate();

protected:
    DialogoRegistro(const QString& titulo, const QString& tituloMarco, QWidget* parent = nullptr);

    // A captioned row of the frame; `extra` stands beside the control.
    void Renglon(const QString& etiqueta, QWidget* control, QWidget* extra = nullptr);
    // A row under a caption of its own (a numbered label); no control: the caption alone.
    void RenglonEtiqueta(QLabel* etiqueta, QWidget* control);
    // The two buttons under the frame, wired to Grabar and Salir.
    void Botones(const QString& grabar = QStringLiteral("&Grabar"),
                 const QString& salir = QStringLiteral("&Salir"),
                 const QString& nombreGrabar = QStringLiteral("CmdGrabar"),
                 const QString& nombreSalir = QStringLiteral("CmdCancelar"));

    CajaFecha* Fecha(const QString& nombre);
    ComboCodigo* Lista(const QString& nombre);
    CajaImporte* Texto(const QString& nombre, int largo, CajaImporte::Filtro filtro);
    CajaImporte* Monto(const QString& nombre, int largo = 12);
    CajaImporte* NombreCaja(const QString& nombre, int largo = 40);
    // The document number: digits only when the chosen type's data type is not 0.
    CajaImporte* NumeroDoc(const QString& nombre, ComboCodigo* tipo, int posicionDato = 71);
    // A box that shows and takes nothing (the type's name).
    QLineEdit* Muestra(const QString& nombre);

    // The document-type list's choice: the number's length from the item
    // (positions desde..desde+largo-1), the number emptied, the long name shown.
    void TipoDocumento_Click(ComboCodigo* combo, CajaImporte* numero, QLineEdit* descripcion, int desde = 68,
                             int largo = 2);
    // The chosen type: its code as typed in the item ("06") and as a number (6).
    static QString CodigoTipo(const QComboBox* combo, int n = 2);
    static int NumeroTipo(const QComboBox* combo, int n = 2);
    static bool SoloDigitos(const QComboBox* combo, int posicion = 71);
    // The numeric value of a typed amount written back as text ("00150" -> "150").
    static QString ValorTexto(const QString& texto);
    // A date text in range (FechaEnRango) and not after today.
    bool NoFutura(const QString& fecha) const;
    // The document rules the registers share, in their order: a type chosen,
    // a number typed and valid for its type, and for a RUC a valid one that
    // is not the declarant's (rucPropio is that refusal's text).
    std::vector<Regla> ReglasDocumento(QComboBox* tipo, QLineEdit* numero, const QString& rucPropio) const;

    QGroupBox* marco = nullptr;
    QPushButton* CmdGrabar = nullptr;
    QPushButton* CmdCancelar = nullptr;

private:
    QGridLayout* rejilla_ = nullptr;
    QVBoxLayout* columna_ = nullptr;
    int fila_ = 0;
};
