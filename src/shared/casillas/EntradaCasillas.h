#pragma once
#include <QString>

// Input rules of the casilla boxes, without widgets: which boxes open an
// assistant and on which keys, the key filter, the texts a box takes when it
// gains and loses the focus, and the formula hints.
namespace Casillas {

inline constexpr int kEnter = 13;
inline constexpr int kRetroceso = 8;
// The 43 casillas computed in an assistant or list window.
bool EsAsistente(int n);
// Whether a key (character code) typed in box n opens its assistant.
bool TeclaAbreAsistente(int n, int tecla, bool bHistorico);
// The character a box keeps of a keystroke, 0 when the filter drops it.
// tipoDocRepLegal is the text of the legal representative's document combo.
int FiltraTecla(int n, int tecla, const QString& tipoDocRepLegal = QString());

// Text and maximum length of a box after its focus handlers (-1: unchanged).
struct TextoFoco {
    QString texto;
    int largo = -1;
};
TextoFoco AlEntrar(int n, const QString& texto, const QString& tipoDocRepLegal = QString());
// A box showing its figure between parentheses whatever its sign.
bool ParentesisSinSigno(int n);
TextoFoco AlSalir(int n, const QString& texto, bool habilitada, const QString& tipoDocRepLegal = QString());

// The formula hint of a box. A line that is not "cambia" stays as it was.
struct Ayuda {
    bool azul = false;
    bool cambiaColor = true;
    QString linea1, linea2;
    bool cambia1 = true, cambia2 = true;
};
struct DatosAyuda {
    QString sEjercicio, sTasaRenta;
    bool exonerado = false;      // sCas803 "1" or OptTipoCont(1)
    bool convenio = false;       // sCas804 "1" or OptConvEstab(1)
    bool noDomiciliado = false;  // sCas807 "0" or OptDomiciliado(0)
    bool pestanaComplementaria = false;  // SSTab1 shows tab 5
};
Ayuda AyudaCasilla(int n, const DatosAyuda& d);
// The hint the window and its frames show.
Ayuda AyudaGeneral(bool pestanaComplementaria);

// A text put through a number pattern: a number (separators, parentheses for
// negative) is formatted, any other text comes back unchanged.
QString FormatoTexto(const QString& texto, const QString& patron);

}  // namespace Casillas
