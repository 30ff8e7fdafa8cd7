<?xml version="1.0" encoding="UTF-8"?>
<!--
  Any report as a spreadsheet: an OpenDocument spreadsheet in one file (.fods), which LibreOffice
  Calc opens as it is, asking nothing. Title rows (club, series, race, date, report), then one
  header row and one row per entry, result or boat in the standings, the class in the first
  column. Numbers, TCFs, times and points are typed cells; a discarded score is a number shown
  with its "*", so a boat's counted scores add up to its total.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
    xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
    xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
    xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
    xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
    xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0">
  <xsl:output method="xml" encoding="UTF-8" indent="no"/>
  <xsl:param name="ProgPath"/>
  <xsl:include href="common.xsl"/>

  <xsl:template match="/">
    <office:document office:version="1.2"
        office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
      <office:automatic-styles>
        <number:number-style style:name="N3">
          <number:number number:decimal-places="3" number:min-integer-digits="1"/>
        </number:number-style>
        <number:number-style style:name="N1">
          <number:number number:decimal-places="1" number:min-integer-digits="1"/>
        </number:number-style>
        <number:number-style style:name="NP">
          <number:number number:decimal-places="1" number:min-decimal-places="0"
                         number:min-integer-digits="1"/>
        </number:number-style>
        <number:number-style style:name="ND">
          <number:number number:decimal-places="1" number:min-decimal-places="0"
                         number:min-integer-digits="1"/>
          <number:text>*</number:text>
        </number:number-style>
        <number:number-style style:name="NU">
          <number:number number:decimal-places="0" number:min-integer-digits="1"/>
          <number:text>?</number:text>
        </number:number-style>
        <number:time-style style:name="NT" number:truncate-on-overflow="false">
          <number:hours/>
          <number:text>:</number:text>
          <number:minutes number:style="long"/>
          <number:text>:</number:text>
          <number:seconds number:style="long"/>
        </number:time-style>
        <style:style style:name="tcf" style:family="table-cell" style:data-style-name="N3"/>
        <style:style style:name="one" style:family="table-cell" style:data-style-name="N1"/>
        <style:style style:name="pts" style:family="table-cell" style:data-style-name="NP"/>
        <style:style style:name="discard" style:family="table-cell"
                     style:data-style-name="ND"/>
        <style:style style:name="time" style:family="table-cell" style:data-style-name="NT"/>
        <style:style style:name="unsure" style:family="table-cell"
                     style:data-style-name="NU"/>
        <style:style style:name="head" style:family="table-cell">
          <style:text-properties fo:font-weight="bold"/>
        </style:style>
        <!-- The class sheet's rows are tall enough to write in; each class on its own page. -->
        <style:style style:name="tall" style:family="table-row">
          <style:table-row-properties style:row-height="0.95cm"
                                      style:use-optimal-row-height="false"/>
        </style:style>
        <style:style style:name="newpage" style:family="table-row">
          <style:table-row-properties fo:break-before="page"/>
        </style:style>
        <style:style style:name="title" style:family="table-cell">
          <style:text-properties fo:font-weight="bold" fo:font-size="13pt"/>
        </style:style>
        <xsl:call-template name="column-style">
          <xsl:with-param name="name">cw</xsl:with-param>
          <xsl:with-param name="width">2.6</xsl:with-param>
        </xsl:call-template>
        <xsl:call-template name="column-style">
          <xsl:with-param name="name">cb</xsl:with-param>
          <xsl:with-param name="width">3.2</xsl:with-param>
        </xsl:call-template>
        <xsl:call-template name="column-style">
          <xsl:with-param name="name">cc</xsl:with-param>
          <xsl:with-param name="width">
            <xsl:call-template name="width">
              <xsl:with-param name="texts" select="//@Class"/>
            </xsl:call-template>
          </xsl:with-param>
        </xsl:call-template>
        <xsl:call-template name="column-style">
          <xsl:with-param name="name">cn</xsl:with-param>
          <xsl:with-param name="width">
            <xsl:call-template name="width">
              <xsl:with-param name="texts"
                  select="//@BoatName | //@BoatType | //@Skipper | //@Entrant | //Race/@Name"/>
            </xsl:call-template>
          </xsl:with-param>
        </xsl:call-template>
        <xsl:call-template name="column-style">
          <xsl:with-param name="name">cs</xsl:with-param>
          <xsl:with-param name="width">
            <xsl:call-template name="width">
              <xsl:with-param name="texts" select="//@SailNo | //@FullSailNo"/>
            </xsl:call-template>
          </xsl:with-param>
        </xsl:call-template>
        <!-- Printed, a row stays on one page: the columns are fitted to the width of one page
             of whatever paper the printer has; the class sheet with its grid to write in. -->
        <style:page-layout style:name="print">
          <style:page-layout-properties fo:margin="1cm" style:scale-to-X="1"
                                        style:scale-to-Y="0">
            <xsl:attribute name="style:print">
              <xsl:text>charts drawings objects zero-values</xsl:text>
              <xsl:if test="*/@ReportType = 'ClassSheet'"> grid</xsl:if>
            </xsl:attribute>
          </style:page-layout-properties>
        </style:page-layout>
        <style:style style:name="report" style:family="table" style:master-page-name="Report">
          <style:table-properties table:display="true"/>
        </style:style>
      </office:automatic-styles>
      <office:master-styles>
        <style:master-page style:name="Report" style:page-layout-name="print"/>
      </office:master-styles>
      <office:body>
        <office:spreadsheet>
          <table:table table:name="{*/@ReportType}" table:style-name="report">
            <xsl:apply-templates select="RaceEntries | Sailtally" mode="columns"/>
            <xsl:call-template name="titles"/>
            <xsl:apply-templates select="RaceEntries | Sailtally"/>
            <xsl:call-template name="footnotes"/>
          </table:table>
        </office:spreadsheet>
      </office:body>
    </office:document>
  </xsl:template>

  <!-- Widths: the class, names and sail numbers as wide as the longest of them. -->
  <xsl:template name="column-style">
    <xsl:param name="name"/>
    <xsl:param name="width"/>
    <style:style style:name="{$name}" style:family="table-column">
      <style:table-column-properties style:column-width="{$width}cm"/>
    </style:style>
  </xsl:template>

  <xsl:template name="width">
    <xsl:param name="texts"/>
    <xsl:variable name="longest">
      <xsl:for-each select="$texts">
        <xsl:sort select="string-length(.)" data-type="number" order="descending"/>
        <xsl:if test="position() = 1"><xsl:value-of select="string-length(.)"/></xsl:if>
      </xsl:for-each>
    </xsl:variable>
    <xsl:variable name="cm" select="0.5 + 0.21 * number(concat('0', $longest))"/>
    <xsl:choose>
      <xsl:when test="$cm &lt; 2"><xsl:value-of select="2"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="format-number($cm, '0.0')"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="column">
    <xsl:param name="style"/>
    <xsl:param name="count" select="1"/>
    <table:table-column table:style-name="{$style}" table:number-columns-repeated="{$count}"/>
  </xsl:template>

  <!-- Columns as the results use them (class, position, boat, type, sail number, helm); the
       standings above them share the first ones. -->
  <xsl:template match="Sailtally" mode="columns">
    <xsl:call-template name="column"><xsl:with-param name="style">cc</xsl:with-param></xsl:call-template>
    <xsl:call-template name="column"><xsl:with-param name="style">cw</xsl:with-param></xsl:call-template>
    <xsl:call-template name="column"><xsl:with-param name="style">cn</xsl:with-param></xsl:call-template>
    <xsl:call-template name="column"><xsl:with-param name="style">cn</xsl:with-param></xsl:call-template>
    <xsl:call-template name="column"><xsl:with-param name="style">cs</xsl:with-param></xsl:call-template>
    <xsl:call-template name="column"><xsl:with-param name="style">cn</xsl:with-param></xsl:call-template>
    <xsl:call-template name="column">
      <xsl:with-param name="style">cw</xsl:with-param>
      <xsl:with-param name="count" select="20"/>
    </xsl:call-template>
  </xsl:template>

  <!-- The class sheet: sail number, boat, type, TCF, then room to write in. -->
  <xsl:template match="RaceEntries[@ReportType = 'ClassSheet']" mode="columns">
    <xsl:call-template name="column"><xsl:with-param name="style">cs</xsl:with-param></xsl:call-template>
    <xsl:call-template name="column"><xsl:with-param name="style">cn</xsl:with-param></xsl:call-template>
    <xsl:call-template name="column"><xsl:with-param name="style">cn</xsl:with-param></xsl:call-template>
    <xsl:call-template name="column">
      <xsl:with-param name="style">cb</xsl:with-param>
      <xsl:with-param name="count" select="4"/>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="RaceEntries" mode="columns">
    <xsl:call-template name="column"><xsl:with-param name="style">cc</xsl:with-param></xsl:call-template>
    <xsl:call-template name="column"><xsl:with-param name="style">cn</xsl:with-param></xsl:call-template>
    <xsl:call-template name="column"><xsl:with-param name="style">cn</xsl:with-param></xsl:call-template>
    <xsl:call-template name="column"><xsl:with-param name="style">cw</xsl:with-param></xsl:call-template>
    <xsl:call-template name="column"><xsl:with-param name="style">cs</xsl:with-param></xsl:call-template>
    <xsl:call-template name="column"><xsl:with-param name="style">cn</xsl:with-param></xsl:call-template>
    <xsl:call-template name="column">
      <xsl:with-param name="style">cw</xsl:with-param>
      <xsl:with-param name="count" select="10"/>
    </xsl:call-template>
  </xsl:template>

  <!-- Cells. -->
  <xsl:template name="text">
    <xsl:param name="v"/>
    <xsl:param name="style"/>
    <table:table-cell office:value-type="string">
      <xsl:if test="$style"><xsl:attribute name="table:style-name"><xsl:value-of select="$style"/></xsl:attribute></xsl:if>
      <text:p><xsl:value-of select="$v"/></text:p>
    </table:table-cell>
  </xsl:template>

  <!-- A number, or the text as it stands when it is none ("-", empty). -->
  <xsl:template name="number">
    <xsl:param name="v"/>
    <xsl:param name="style"/>
    <xsl:variable name="n" select="number(translate(normalize-space($v), ',', '.'))"/>
    <xsl:choose>
      <xsl:when test="string($n) = 'NaN'">
        <xsl:call-template name="text"><xsl:with-param name="v" select="$v"/></xsl:call-template>
      </xsl:when>
      <xsl:otherwise>
        <table:table-cell office:value-type="float"
            office:value="{translate(normalize-space($v), ',', '.')}">
          <xsl:if test="string($style)"><xsl:attribute name="table:style-name"><xsl:value-of select="$style"/></xsl:attribute></xsl:if>
          <text:p><xsl:value-of select="$v"/></text:p>
        </table:table-cell>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- A time h:mm:ss (elapsed and corrected times may pass 24 hours), or the text. -->
  <xsl:template name="time">
    <xsl:param name="v"/>
    <xsl:variable name="h" select="substring-before($v, ':')"/>
    <xsl:variable name="m" select="substring-before(substring-after($v, ':'), ':')"/>
    <xsl:variable name="s" select="substring-after(substring-after($v, ':'), ':')"/>
    <xsl:choose>
      <xsl:when test="string(number($h)) != 'NaN' and string(number($m)) != 'NaN' and
                      string(number($s)) != 'NaN'">
        <table:table-cell office:value-type="time" table:style-name="time"
            office:time-value="{concat('PT', number($h), 'H', $m, 'M', $s, 'S')}">
          <text:p><xsl:value-of select="$v"/></text:p>
        </table:table-cell>
      </xsl:when>
      <xsl:otherwise>
        <xsl:call-template name="text"><xsl:with-param name="v" select="$v"/></xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- A series score: "5*" is a discarded 5. -->
  <xsl:template name="score">
    <xsl:param name="v"/>
    <xsl:choose>
      <xsl:when test="contains($v, '*')">
        <xsl:call-template name="number">
          <xsl:with-param name="v" select="substring-before($v, '*')"/>
          <xsl:with-param name="style">discard</xsl:with-param>
        </xsl:call-template>
      </xsl:when>
      <xsl:otherwise>
        <xsl:call-template name="number">
          <xsl:with-param name="v" select="$v"/>
          <xsl:with-param name="style">pts</xsl:with-param>
        </xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="head">
    <xsl:param name="names"/>
    <xsl:if test="normalize-space($names)">
      <xsl:call-template name="text">
        <xsl:with-param name="v" select="substring-before(concat($names, '|'), '|')"/>
        <xsl:with-param name="style">head</xsl:with-param>
      </xsl:call-template>
      <xsl:call-template name="head">
        <xsl:with-param name="names" select="substring-after($names, '|')"/>
      </xsl:call-template>
    </xsl:if>
  </xsl:template>

  <xsl:template name="blank-row">
    <table:table-row><table:table-cell/></table:table-row>
  </xsl:template>

  <!-- Club, series, race, date and what the report is, then an empty row. -->
  <xsl:template name="titles">
    <xsl:variable name="r" select="*"/>
    <xsl:if test="normalize-space($r/@Organisation)">
      <table:table-row>
        <xsl:call-template name="text">
          <xsl:with-param name="v" select="$r/@Organisation"/>
          <xsl:with-param name="style">title</xsl:with-param>
        </xsl:call-template>
      </table:table-row>
    </xsl:if>
    <table:table-row>
      <xsl:call-template name="text">
        <xsl:with-param name="v" select="$r/@Series"/>
        <xsl:with-param name="style">title</xsl:with-param>
      </xsl:call-template>
    </table:table-row>
    <table:table-row>
      <xsl:call-template name="text"><xsl:with-param name="v" select="$r/@Race"/></xsl:call-template>
    </table:table-row>
    <table:table-row>
      <xsl:call-template name="text"><xsl:with-param name="v" select="$r/@ScheduleDate"/></xsl:call-template>
    </table:table-row>
    <table:table-row>
      <xsl:call-template name="text">
        <xsl:with-param name="v">
          <xsl:choose>
            <xsl:when test="$r/@ReportType = 'EntryListBySailNo'">Entry list by sail number</xsl:when>
            <xsl:when test="$r/@ReportType = 'ClassSheet'">Class sheet</xsl:when>
            <xsl:when test="$r/@ReportType = 'SeriesResults'">Series results</xsl:when>
            <xsl:when test="$r/@ReportType = 'CombinedResults'">Race and series results</xsl:when>
            <xsl:when test="$r/@ReportType = 'Sailtally'">Race results</xsl:when>
            <xsl:otherwise>Entry list by handicap</xsl:otherwise>
          </xsl:choose>
          <xsl:if test="normalize-space($r/ClassList[1]/@Title)">
            <xsl:text> · </xsl:text>
            <xsl:value-of select="$r/ClassList[1]/@Title"/>
          </xsl:if>
        </xsl:with-param>
      </xsl:call-template>
    </table:table-row>
    <xsl:call-template name="blank-row"/>
  </xsl:template>

  <!-- One part per class, as the page: its name, then its boats in sail-number order. -->
  <xsl:template match="RaceEntries[@ReportType = 'ClassSheet']">
    <xsl:for-each select="ClassList[Entry]">
      <xsl:variable name="handicapped" select="Entry[number(@TCF) != 1]"/>
      <table:table-row>
        <xsl:if test="position() &gt; 1">
          <xsl:attribute name="table:style-name">newpage</xsl:attribute>
        </xsl:if>
        <xsl:call-template name="text">
          <xsl:with-param name="v" select="@Class"/>
          <xsl:with-param name="style">title</xsl:with-param>
        </xsl:call-template>
      </table:table-row>
      <table:table-row>
        <xsl:call-template name="head">
          <xsl:with-param name="names">
            <xsl:text>Sail no|Boat|Type|</xsl:text>
            <xsl:if test="$handicapped">TCF|</xsl:if>
            <xsl:text>Finish time|Laps|Notes</xsl:text>
          </xsl:with-param>
        </xsl:call-template>
      </table:table-row>
      <xsl:for-each select="Entry">
        <xsl:sort select="@SailNo" data-type="number"/>
        <xsl:sort select="@FullSailNo"/>
        <table:table-row table:style-name="tall">
          <xsl:call-template name="text"><xsl:with-param name="v" select="@FullSailNo"/></xsl:call-template>
          <xsl:call-template name="text"><xsl:with-param name="v" select="@BoatName"/></xsl:call-template>
          <xsl:call-template name="text"><xsl:with-param name="v" select="@BoatType"/></xsl:call-template>
          <xsl:if test="$handicapped">
            <xsl:call-template name="number">
              <xsl:with-param name="v" select="@TCF"/>
              <xsl:with-param name="style">tcf</xsl:with-param>
            </xsl:call-template>
          </xsl:if>
        </table:table-row>
      </xsl:for-each>
    </xsl:for-each>
  </xsl:template>

  <xsl:template match="RaceEntries">
    <table:table-row>
      <xsl:call-template name="head">
        <xsl:with-param name="names">Class|Boat|Type|Sail no|Sail number|Entrant|Series|TCF|Draft|LOA</xsl:with-param>
      </xsl:call-template>
    </table:table-row>
    <xsl:for-each select="ClassList/Entry">
      <table:table-row>
        <xsl:call-template name="text"><xsl:with-param name="v" select="../@Class"/></xsl:call-template>
        <xsl:call-template name="text"><xsl:with-param name="v" select="@BoatName"/></xsl:call-template>
        <xsl:call-template name="text"><xsl:with-param name="v" select="@BoatType"/></xsl:call-template>
        <xsl:call-template name="number"><xsl:with-param name="v" select="@SailNo"/></xsl:call-template>
        <xsl:call-template name="text"><xsl:with-param name="v" select="@FullSailNo"/></xsl:call-template>
        <xsl:call-template name="text"><xsl:with-param name="v" select="@Entrant"/></xsl:call-template>
        <xsl:call-template name="text"><xsl:with-param name="v" select="@SeriesEntrant"/></xsl:call-template>
        <xsl:call-template name="number">
          <xsl:with-param name="v" select="@TCF"/>
          <xsl:with-param name="style">tcf</xsl:with-param>
        </xsl:call-template>
        <xsl:call-template name="number">
          <xsl:with-param name="v" select="@Draft"/>
          <xsl:with-param name="style">one</xsl:with-param>
        </xsl:call-template>
        <xsl:call-template name="number">
          <xsl:with-param name="v" select="@LOA"/>
          <xsl:with-param name="style">one</xsl:with-param>
        </xsl:call-template>
      </table:table-row>
    </xsl:for-each>
  </xsl:template>

  <xsl:template match="Sailtally">
    <xsl:for-each select="ClassResults[SeriesResult]">
      <xsl:if test="position() &gt; 1"><xsl:call-template name="blank-row"/></xsl:if>
      <table:table-row>
        <xsl:call-template name="head"><xsl:with-param name="names">Class|Position|Boat|Sail no</xsl:with-param></xsl:call-template>
        <xsl:for-each select="Race">
          <xsl:call-template name="text">
            <xsl:with-param name="v" select="@Name"/>
            <xsl:with-param name="style">head</xsl:with-param>
          </xsl:call-template>
        </xsl:for-each>
        <xsl:call-template name="head"><xsl:with-param name="names">Total</xsl:with-param></xsl:call-template>
      </table:table-row>
      <xsl:for-each select="SeriesResult">
        <table:table-row>
          <xsl:call-template name="text"><xsl:with-param name="v" select="../@Class"/></xsl:call-template>
          <xsl:call-template name="number"><xsl:with-param name="v" select="@Position"/></xsl:call-template>
          <xsl:call-template name="text"><xsl:with-param name="v" select="@BoatName"/></xsl:call-template>
          <xsl:call-template name="text"><xsl:with-param name="v" select="@SailNo"/></xsl:call-template>
          <xsl:for-each select="Score">
            <xsl:call-template name="score"><xsl:with-param name="v" select="@Pts"/></xsl:call-template>
          </xsl:for-each>
          <xsl:call-template name="number">
            <xsl:with-param name="v" select="@Points"/>
            <xsl:with-param name="style">pts</xsl:with-param>
          </xsl:call-template>
        </table:table-row>
      </xsl:for-each>
    </xsl:for-each>
    <xsl:if test="ClassResults/Result">
      <xsl:if test="ClassResults/SeriesResult"><xsl:call-template name="blank-row"/></xsl:if>
      <table:table-row>
        <xsl:call-template name="head">
          <xsl:with-param name="names">Class|Position|Boat|Type|Sail no|Helm|TCF|Finish|Elapsed|Corrected|Points|Status|Notes</xsl:with-param>
        </xsl:call-template>
      </table:table-row>
      <xsl:for-each select="ClassResults/Result">
        <!-- The notes begin with the status code, which has its own column. -->
        <xsl:variable name="notes" select="normalize-space(@Notes)"/>
        <!-- A place of a boat without a single valid handicap is a number shown with "?". -->
        <xsl:variable name="problem"><xsl:call-template name="handicap-problem"/></xsl:variable>
        <table:table-row>
          <xsl:call-template name="text"><xsl:with-param name="v" select="../@Class"/></xsl:call-template>
          <xsl:call-template name="number">
            <xsl:with-param name="v" select="@Position"/>
            <xsl:with-param name="style"><xsl:if test="$problem != ''">unsure</xsl:if></xsl:with-param>
          </xsl:call-template>
          <xsl:call-template name="text"><xsl:with-param name="v" select="@BoatName"/></xsl:call-template>
          <xsl:call-template name="text"><xsl:with-param name="v" select="@BoatType"/></xsl:call-template>
          <xsl:call-template name="text"><xsl:with-param name="v" select="@SailNo"/></xsl:call-template>
          <xsl:call-template name="text"><xsl:with-param name="v" select="@Skipper"/></xsl:call-template>
          <xsl:call-template name="number">
            <xsl:with-param name="v" select="@TCF"/>
            <xsl:with-param name="style">tcf</xsl:with-param>
          </xsl:call-template>
          <xsl:call-template name="time">
            <xsl:with-param name="v">
              <xsl:choose>
                <xsl:when test="string-length(@Finish) &gt; 12">
                  <xsl:value-of select="substring(@Finish, 13)"/>
                </xsl:when>
                <xsl:otherwise><xsl:value-of select="@Finish"/></xsl:otherwise>
              </xsl:choose>
            </xsl:with-param>
          </xsl:call-template>
          <xsl:call-template name="time"><xsl:with-param name="v" select="@Elapsed"/></xsl:call-template>
          <xsl:call-template name="time"><xsl:with-param name="v" select="@Corrected"/></xsl:call-template>
          <xsl:call-template name="number">
            <xsl:with-param name="v" select="@Points"/>
            <xsl:with-param name="style">pts</xsl:with-param>
          </xsl:call-template>
          <xsl:call-template name="text"><xsl:with-param name="v" select="@Status"/></xsl:call-template>
          <xsl:call-template name="text">
            <xsl:with-param name="v">
              <xsl:value-of select="$problem"/>
              <xsl:if test="$problem != '' and $notes != normalize-space(@Status)">
                <xsl:text> </xsl:text>
              </xsl:if>
              <xsl:choose>
                <xsl:when test="normalize-space(@Status) and $notes = normalize-space(@Status)"/>
                <xsl:when test="normalize-space(@Status) and
                                starts-with($notes, concat(normalize-space(@Status), ' '))">
                  <xsl:value-of select="substring-after($notes, ' ')"/>
                </xsl:when>
                <xsl:otherwise><xsl:value-of select="$notes"/></xsl:otherwise>
              </xsl:choose>
            </xsl:with-param>
          </xsl:call-template>
        </table:table-row>
      </xsl:for-each>
    </xsl:if>
  </xsl:template>

  <!-- Footnotes as their text only, one row per class that has one. -->
  <xsl:template name="footnotes">
    <xsl:if test="*/ClassResults/ClassFootNote[normalize-space(.)]">
      <xsl:call-template name="blank-row"/>
      <xsl:for-each select="*/ClassResults[normalize-space(ClassFootNote)]">
        <table:table-row>
          <xsl:call-template name="text"><xsl:with-param name="v" select="@Class"/></xsl:call-template>
          <xsl:call-template name="text">
            <xsl:with-param name="v" select="normalize-space(ClassFootNote)"/>
          </xsl:call-template>
        </table:table-row>
      </xsl:for-each>
    </xsl:if>
  </xsl:template>
</xsl:stylesheet>
