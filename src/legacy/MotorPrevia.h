#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

#include "Marcado.h"
#include "Spool.h"
#include "TextoWin.h"

class QPrinter;

// A failure while the preview draws or prints: a run-time error with its
// number, which ends the command and travels up to the page run.
struct ErrorPrevia {
    int numero = 0;
    QString descripcion;
};
[[noreturn]] void LanzaErrorPrevia(int numero);
// A failure of the database (a lock another program holds, a full disk) told
// with its number, as a failure of the spool file is: "Error Número " n " - " text.
ErrorPrevia ErrorDeBase(const ErrorSQL& e);

// One sheet picture of the screen: the texts and boxes drawn on it, in order.
struct HojaPrevia {
    std::vector<LineaMarcado> lineas;
};

// The drawing commands of the earlier edition's page preview and their two
// targets. A command is a list whose element 0 names it ("Cabecera", "pPos",
// "pCuadro", "pNuevaHoja", "Fin"); the same stream either draws on the sheet
// pictures (sObjetoPrevia "Picprevia") or, in a print run ("IMPRIMIR"), on
// the printer and, one line each, into a spool file registered in SPOOL. The
// file and its row are kept only when the run reaches "Fin" with the file
// whole.
class MotorPrevia {
public:
    MotorPrevia();
    virtual ~MotorPrevia();
    MotorPrevia(const MotorPrevia&) = delete;
    MotorPrevia& operator=(const MotorPrevia&) = delete;

    // Sheet size and back colour of a picture, in twips.
    static constexpr int kAnchoHoja = 11175;
    static constexpr int kAltoHoja = 15900;
    static constexpr int kTwipsPorPixel = 15;
    static QColor ColorHoja() { return QColor(0xC0, 0xFF, 0xFF); }  // &H00FFFFC0&

    QString sObjetoPrevia = QStringLiteral("Picprevia");
    QString sCodReporte;  // report code of the spool file
    QString sRuc;         // document number of the spool file

    void pImpritext(const QVariantList& sComando);
    void ppos(int X, int Y, const QString& stexto, bool bColo, int iTama, int iHoja);
    void pCuadro(int x1, int y1, int x2, int y2, int iHoja);
    void pNuevaHoja();

    // Sends the printed pages: the end of the printer's document.
    void TerminaDocumento();
    // After a run that stopped: the printer's document it opened is closed,
    // with what was printed so far; its spool file, not whole, is removed
    // and its SPOOL row undone.
    void CierraTrabajo();

    // The sheet pictures: element 0 from the start, the others created by
    // the texts, one spare beyond the highest sheet that received a text.
    const std::vector<HojaPrevia>& picPrevia() const { return picPrevia_; }
    // A picture drawn at 15 twips to a pixel.
    QImage Imagen(int hoja) const;
    static void DibujaHoja(QPainter& p, const HojaPrevia& hoja);

    // The spool file of the last print run, and the names of the commands
    // received since the window was created (the stream a test counts).
    QString ArchivoSpool() const { return archivoSpool_; }
    const QStringList& Recibidos() const { return recibidos_; }
    void OlvidaRecibidos() { recibidos_.clear(); }

private:
    bool Imprimiendo() const { return sObjetoPrevia == QLatin1String("IMPRIMIR"); }
    bool EnPantalla() const { return sObjetoPrevia == QLatin1String("Picprevia"); }
    void Cabecera(const QVariantList& c);
    void EscribeSpool(const QString& linea);
    // "Fin": the spool file is closed and, whole, kept with its row.
    void TerminaSpool();
    // Closes and removes a spool file that is not whole, with its row.
    void CierraSpool();
    [[noreturn]] void FallaSpool();
    // The printer's painter on its current page; nullptr when there is no printer.
    QPainter* Pintor(bool exigido);
    // What a sheet of the preview covers on the paper, in twips.
    static QRectF Hoja();

    std::vector<HojaPrevia> picPrevia_;
    QStringList recibidos_;
    TextoWin::ArchivoTexto spool_;
    ReporteSpool reporte_;
    QString archivoSpool_;
    std::unique_ptr<QPrinter> impresora_;
    QPainter pintor_;
    bool sinImpresora_ = false;
    bool rechazada_ = false;
    bool paginaPendiente_ = false;
};
