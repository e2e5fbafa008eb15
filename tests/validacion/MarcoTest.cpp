// The frame of the run: modes, the message file, opening checks, scopes.
#include "CausasArchivo.h"
#include "Retorno.h"

TEST_F(Retorno, RetornoLimpioDejaArchivoVacioEnAmbosModos) {
    TextoWin::EscribeArchivo(RutaMens(), {QStringLiteral("de la vez anterior")});
    EXPECT_TRUE(Valida("0"));
    EXPECT_EQ(sArchivoSalida, RutaMens());
    EXPECT_EQ(BytesMens(), QByteArray());
    EXPECT_EQ(iErrorValida, 0);
    EXPECT_TRUE(mensajes_->mensajes.empty()) << mensajes_->Textos().toStdString();
    EXPECT_TRUE(Valida("2"));
}

TEST_F(Retorno, ModoDosNoTocaElArchivoNiSArchivoSalida) {
    Sin("OptDomiciliado");
    Caja(226, "");  // two failures: the domicile first, then the legal representative
    TextoWin::EscribeArchivo(RutaMens(), {QStringLiteral("anterior")});
    sArchivoSalida = QStringLiteral("REPORTE.PRN");
    EXPECT_FALSE(Valida("2"));
    EXPECT_EQ(sMensajeValida, U("Identificación- Datos generales : Indique la condición de domicilio."));
    EXPECT_EQ(sArchivoSalida, QStringLiteral("REPORTE.PRN"));
    EXPECT_EQ(BytesMens(), QByteArray("anterior\r\n"));
    EXPECT_TRUE(mensajes_->mensajes.empty());
}

TEST_F(Retorno, ArchivoEnWindows1252ConCrLfYUnaLineaPorFalla) {
    Sin("OptDomiciliado");
    Caja(225, "");
    EXPECT_TRUE(Valida("0"));
    const QByteArray esperado = QByteArray("Identificaci\xF3n- Datos generales : Indique la condici\xF3n de domicilio.\r\n"
                                           "Informaci\xF3n Complementaria : Ingrese los datos del Representante Legal\r\n");
    EXPECT_EQ(BytesMens(), esperado);
    EXPECT_EQ(iErrorValida, 1);
}

TEST_F(Retorno, DeclaracionNuevaSinContribuyenteOEjercicio) {
    struct {
        const char* ruc;
        const char* ejercicio;
        const char* mensaje;
        const char* foco;
    } casos[] = {
        {"", "2019", "Debe seleccionar un Contribuyente.", "CmbRuc"},
        {"           X", "2019", "Debe seleccionar un Contribuyente.", "CmbRuc"},
        {kRuc, "    ", "Debe seleccionar el ejercicio.", "CmbEjercicio"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        Limpio();
        vista->accion = 0;
        Texto("CmbRuc", c.ruc);
        Texto("CmbEjercicio", c.ejercicio);
        Sin("OptDomiciliado");  // never reached
        for (const char* modo : {"0", "2"}) {
            mensajes_->Limpia();
            vista->pestanasMostradas.clear();
            vista->focos.clear();
            EXPECT_FALSE(Valida(modo));
            ASSERT_EQ(mensajes_->mensajes.size(), 1u);
            EXPECT_EQ(mensajes_->mensajes[0].texto, U(c.mensaje));
            EXPECT_EQ(mensajes_->mensajes[0].titulo, vista->caption);
            EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
            EXPECT_EQ(vista->pestanasMostradas, QStringList{QStringLiteral("SSTab1(0)")});
            EXPECT_EQ(vista->focos, QStringList{QString::fromLatin1(c.foco)});
        }
        EXPECT_EQ(BytesMens(), QByteArray());  // created by the mode-"0" run, left empty
    }
}

TEST_F(Retorno, DeclaracionGuardadaIgnoraLosCombos) {
    Texto("CmbRuc", "");
    Texto("CmbEjercicio", "");
    EXPECT_TRUE(Valida("0"));
    EXPECT_TRUE(mensajes_->mensajes.empty());
}

TEST_F(Retorno, AmbitosDeLaRectificacion) {
    // Failures of every income-tax group at once, and one of the ITF scope.
    const auto prepara = [this] {
        Sin("OptDomiciliado");                            // domicile group
        Caja(113, "");                                    // financial-statement group
        Sin("OptActEco");                                 // exoneration group
        Elige("OptITF", 1);                               // ITF checks
        Caja(155, "");
    };
    const QString actEco = U("Indique si ha obtenido ingresos al 31 de diciembre del 2019 iguales o superiores a S/  "
                             "1'185,000 (300 UIT) y se encuentra obligado a declarar el Balance de Comprobación según "
                             "la Resolución de Superintendencia que aprueba el presente formulario.");
    const QString dom = U("Identificación- Datos generales : Indique la condición de domicilio.");
    const QString c113 = U("Impuesto a la Renta : Debe ingresar valor en la casilla 113");
    const QString itf = U("ITF: Debe ingresar Monto total de pagos realizados en el ejercicio gravable (Cas 155).");
    const QString rect = U("Identificación-Rectificatoria : Indique el concepto que está rectificando. ");
    const QString tipoCont = U("Información Complementaria - Debe ingresar el tipo de documento del contador");
    Comprueba({
        {"no rectifica", [&] { prepara(); }, {actEco, dom, c113, itf}},
        {"rectifica solo el ITF",
         [&] {
             prepara();
             Elige("OptRectifica", 1);
             vista->marcas[QStringLiteral("ChkITF")] = 1;
         },
         {itf}},
        {"rectifica la renta con la casilla gris: fuera de ambos ámbitos",
         [&] {
             prepara();
             Elige("OptRectifica", 1);
             vista->marcas[QStringLiteral("ChkRenta")] = 2;
         },
         {}},
        {"rectifica sin concepto",
         [&] {
             prepara();
             Elige("OptRectifica", 1);
         },
         {rect}},
        {"sin respuesta a la rectificación",
         [&] {
             prepara();
             Sin("OptRectifica");
             Texto("cboContador", "");
         },
         {}},
        {"renta marcada sin respuesta: solo el tipo de documento del contador",
         [&] {
             prepara();
             Sin("OptRectifica");
             vista->marcas[QStringLiteral("ChkRenta")] = 1;
             Texto("cboContador", "");
         },
         {tipoCont}},
    });
}

// A SysPath without its final separator is still the folder of the file.
TEST_F(Retorno, ArchivoDeMensajesDentroDeSysPathSinSeparadorFinal) {
    sSysPath = Carpeta().chopped(1);
    ASSERT_FALSE(sSysPath.endsWith(u'/'));
    Valida("0");
    EXPECT_EQ(sArchivoSalida, Carpeta() + QStringLiteral("Mens.txt"));
    EXPECT_TRUE(QFile::exists(Carpeta() + QStringLiteral("Mens.txt")));
}

TEST_F(Retorno, SinArchivoDeMensajesNoSeDaPorLimpia) {
    sSysPath = Carpeta() + QStringLiteral("no-existe/");
    EXPECT_FALSE(Valida("0"));
    ASSERT_EQ(mensajes_->mensajes.size(), 1u);
    EXPECT_EQ(mensajes_->mensajes[0].texto, QStringLiteral("No se puede crear el archivo ") + sSysPath +
                                                QStringLiteral("Mens.txt\nError Número 76 - No se encontró la ruta de acceso"));
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
    EXPECT_TRUE(Valida("2"));  // the save needs no file
}

// The list cannot be written whole: "Validar" says so instead of showing
// what little was written as the return's inconsistencies.
TEST_F(Retorno, UnDiscoLlenoNoDejaLaListaComoSiFueraCompleta) {
    Sin("OptMermas");  // one line to write
    {
        SistemaArchivosFalla lleno(sSysPath.chopped(1), 0, ENOSPC);
        EXPECT_FALSE(Valida("0"));
    }
    ASSERT_EQ(mensajes_->mensajes.size(), 1u) << mensajes_->Textos().toStdString();
    EXPECT_EQ(mensajes_->mensajes[0].texto,
              QStringLiteral("No se puede escribir el archivo ") + RutaMens() + QStringLiteral("\nError Número 61 - Disco lleno"));
    EXPECT_EQ(mensajes_->mensajes[0].Icono(), Msg::Critico);
}
