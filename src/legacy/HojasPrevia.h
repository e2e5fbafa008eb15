#pragma once
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <array>
#include <vector>

#include "Decimal.h"
#include "MotorPrevia.h"

// The earlier edition's page preview of an annual return, without its
// window: the public members an opener sets, the casilla values of the
// return, and the sheets, each drawn through the drawing commands.
class HojasPrevia : public MotorPrevia {
public:
    // ---- public members, set before the load ----
    // sRuc and sCodReporte belong to the drawing commands (MotorPrevia).
    QString sPeriodo;
    QString sRaSoc;
    QString sFormulario;
    bool bAnexo = false;
    QString sCorrel;
    QString sNOrdenR;  // replaced by casilla 5's text
    QString sControl;
    short iOpcion = 0;  // 2: the window closes after a print run
    bool bHistorico = false;

    // ---- what every sheet reads ----
    std::array<QString, 900> aCasillaPrevia;  // 1..899
    QString sCas28, sCas802, sCas803, sCas804, sCas807, sCas809, sCas810, sCas811, sCas814, sCas815, sCas820,
        sCas860;
    QString sNroOrden;  // HCAB.norden of a sent copy
    short iTamanoLetra = 8;
    short iNumHojas = 0;
    short iUltimaHoja = 0;  // last sheet of the non-domiciled list
    QString sCodBanco;      // payment data of sheet three
    QString sNroCheque;

    // The rows of the non-domiciled list of the return and the sheets the
    // page run draws and prints for them (5, or 11 with the annexes, plus the
    // list's continuation sheets).
    int CuentaNoDomiciliados();
    static short NumeroHojas(int noDomiciliados, bool anexos);

    void pConsulta();
    // The page run: every sheet, then "Fin". An error stops it and is
    // reported; false then.
    bool pCargar();
    // A print run (the toolbar's "Imprimir"): true when the window closes after it.
    bool pImprimir();

    // The sheets.
    void pHoja1();
    void pHoja1_1(int xLinea, int xCuadro);
    void pHoja2();
    void pHoja3();
    void pHoja4();
    void pHoja5();
    void ReporteAnexos1();
    // The assistants of casillas 317, 328, 417 and 128 of the return shown,
    // on the sheets after Annex II.
    void AsistentesCasilla();

    // Payment data of the return's header: true when it names a bank.
    bool fCargaPago();
    QString GetBanco(const QString& pCodBanco);

protected:
    // One command each.
    void Texto(int x, int y, const QString& t, bool negrita, int tam, int hoja);
    void Texto(int x, int y, const QString& t, int hoja) { Texto(x, y, t, false, iTamanoLetra, hoja); }
    void Caja(int x1, int y1, int x2, int y2, int hoja);
    // A typed text kept whole inside its box (AjusteColumna::EnCaja).
    void TextoEnCaja(int x, int y, const QString& t, bool negrita, int tam, int hoja, int derecha, int arriba,
                     int abajo);
    void Salto();

    // The amount cell of a casilla on the sheets.
    QString Monto(int casilla) const;
    // The heading of the balance-sheet blocks: the block's title, "Valor
    // Histórico" and "Valor Ajustado" two lines high, and the date line.
    void CabeceraValores(const QString& titulo, int& y, int& t, int hoja);
    // A balance-sheet or income-statement row: label, casilla number and
    // amount of the historical column and, when given, of the adjusted one.
    void FilaValores(const char* etiqueta, int historica, int ajustada, int y, int t, int hoja);
    // The same row with the texts of its two values given.
    void FilaValores(const QString& etiqueta, int primera, const QString& valor1, int segunda,
                     const QString& valor2, int y, int t, int hoja);
    // The row of a casilla on sheets three and four: label across the sheet,
    // number cell at 8500, value cell at 8900.
    void FilaCasilla(const QString& etiqueta, int casilla, const QString& valor, int y, int t, int hoja,
                     int xEtiqueta = 300, bool negrita = false);
    // A title or heading across the sheet.
    void Titulo(const QString& texto, bool negrita, int tam, int y, int t, int hoja);

    // Queries of the sheets; a database error stops the run.
    static QSqlQuery Consulta(const QString& sql, const QVariantList& valores);
    static QString Campo(const QSqlQuery& q, const char* columna);
    // The filter of the return: " WHERE DOC_ID_D=? AND TIP_DOC_D=6 AND
    // PERIODO=? AND FORMULARIO=?" and, for a sent copy, " AND CORREL=?". The
    // casilla values and the header are read by the window's period and form
    // code, the lists and annexes by the program's.
    QString Filtro(const QString& ruc, const QString& periodo, const QString& formulario,
                   QVariantList* valores) const;

private:
    struct EstadoAnexo;
    void CargaAnexo(const QString& condicion, int base, EstadoAnexo& a, Decimal* total);
    void CabeceraAnexo(const QString& titulo, EstadoAnexo& a);
    void ColumnaMonto(EstadoAnexo& a);
    void FilaAnexo(const std::vector<const char*>& lineas, const QString& monto, EstadoAnexo& a, bool avanza);
    void InversionAmazonia(int y, int t);
};
