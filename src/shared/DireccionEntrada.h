#pragma once
#include <QHash>
#include <QObject>
#include <QSqlRecord>
#include <QString>
#include <vector>

#include "DialogoEntrada.h"

class CajaImporte;
class ComboCodigo;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The address section of an entry dialog (a property let, a non-domiciled
// person): zone type and name, way type and name, number, kilometre, block,
// interior, flat, plot and reference, and, with `conUbigeo`, the district's
// ubigeo with its "&Ubigeo" button. Controls are the elements 106 to 117 of
// the dialog's box array (named prefijo + "(n)") and of `cbocasilla`, with
// the labels lblTipZon, LblTipVia and lbldesubi.
//
// The dialog places fraUbigeo (with `conUbigeo`) and fraDireccion, calls
// LlenaListas() at its load, Carga() and Limpia() from its record routines,
// takes the columns from Zona(), Via() and Texto(n), and adds Reglas() to its
// own rules.
class DireccionEntrada : public QObject {
    Q_OBJECT
public:
    // `titulo` captions fraDireccion and `etiqueta117` box 117 (the non-domiciled
    // expense keeps the person's name there).
    DireccionEntrada(QWidget* dialogo, const QString& prefijo, bool conUbigeo,
                     const QString& titulo = QStringLiteral("Dirección"),
                     const QString& etiqueta117 = QStringLiteral("Referencias:"));

    QGroupBox* fraUbigeo = nullptr;  // only with conUbigeo
    QGroupBox* fraDireccion = nullptr;
    QPushButton* cmdUbigeo = nullptr;
    QLabel *lbldesubi = nullptr, *lblTipZon = nullptr, *LblTipVia = nullptr;

    CajaImporte* Caja(int n) const { return cajas_.value(n); }
    ComboCodigo* Lista(int n) const { return n == 107 ? zona_ : via_; }
    QString Texto(int n) const;  // as typed
    QString Zona() const;        // code of the zone type ("" when none)
    QString Via() const;

    // Zone types (059) and way types (058), each with an empty first item.
    void LlenaListas();
    // A stored row's address (columns cod_ubigeo, tip_zona, des_zona, tip_via,
    // des_via, numero, kilometro, manzana, interior, departamento, lote,
    // referencia), texts trimmed.
    void Carga(const QSqlRecord& fila);
    void Limpia();

    // The address checks in their order. `sinNumero` is the text when number,
    // kilometre and block are all empty; `sufijo` follows a ValidaDireccion
    // message; the reference passed to ValidaDireccion is box 117.
    std::vector<DialogoEntrada::Regla> Reglas(const QString& sinNumero, const QString& sufijo) const;
    // The columns the address is stored in (tip_via, des_via, tip_zona,
    // des_zona, numero, kilometro, manzana, interior, departamento, lote,
    // referencia), as typed; the ubigeo is the dialog's own.
    std::vector<DialogoEntrada::Campo> Campos() const;
    // The address as one text: ubigeo, zone code, way code and boxes 108 and
    // 110 to 116, trimmed, joined (the key of a repeated address).
    QString Clave() const;
    static QString ClaveDe(const QSqlRecord& fila);

private:
    void Zona_Click();
    void Via_Click();
    void Ubigeo_Click();
    void Ubigeo_LostFocus();
    QString Nombre(int n) const;
    QWidget* dialogo_;
    QString prefijo_;
    QHash<int, CajaImporte*> cajas_;
    ComboCodigo *zona_ = nullptr, *via_ = nullptr;
};
