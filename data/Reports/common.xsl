<?xml version="1.0" encoding="UTF-8"?>
<!-- What the report pages share: the style sheet, class anchors, footnotes and the footer. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">

  <!-- A class's anchor: its link name (class1 to class4, classmultihulls) when it is the first
       class carrying that name, otherwise one of its own. -->
  <xsl:template name="anchor">
    <xsl:variable name="href" select="normalize-space(@href)"/>
    <xsl:choose>
      <xsl:when test="$href != '' and not(preceding-sibling::*[normalize-space(@href) = $href])">
        <xsl:value-of select="$href"/>
      </xsl:when>
      <xsl:otherwise>
        <xsl:value-of select="concat('c', generate-id())"/>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:variable name="upper" select="'ABCDEFGHIJKLMNOPQRSTUVWXYZ'"/>
  <xsl:variable name="lower" select="'abcdefghijklmnopqrstuvwxyz'"/>

  <!-- A footnote may carry simple formatting and links; anything else in it (scripts, images,
       event handlers, styles) could act in the reader's browser, so only its text is kept. -->
  <xsl:template match="ClassFootNote">
    <xsl:if test="normalize-space(.) or *">
      <div class="footnote"><xsl:apply-templates mode="footnote"/></div>
    </xsl:if>
  </xsl:template>

  <xsl:template match="*" mode="footnote">
    <xsl:variable name="name" select="translate(local-name(), $upper, $lower)"/>
    <xsl:variable name="href"
                  select="normalize-space(@*[translate(local-name(), $upper, $lower) = 'href'])"/>
    <xsl:variable name="scheme" select="translate(substring-before($href, ':'), $upper, $lower)"/>
    <xsl:choose>
      <xsl:when test="namespace-uri() != ''">
        <xsl:apply-templates mode="footnote"/>
      </xsl:when>
      <xsl:when test="$name = 'b' or $name = 'i' or $name = 'em' or $name = 'strong' or
                      $name = 'u' or $name = 'br' or $name = 'p' or $name = 'span'">
        <xsl:element name="{$name}"><xsl:apply-templates mode="footnote"/></xsl:element>
      </xsl:when>
      <xsl:when test="$name = 'a' and ($scheme = 'http' or $scheme = 'https' or
                      $scheme = 'mailto')">
        <a href="{$href}"><xsl:apply-templates mode="footnote"/></a>
      </xsl:when>
      <xsl:otherwise>
        <xsl:apply-templates mode="footnote"/>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="comment() | processing-instruction()" mode="footnote"/>

  <!-- A name cell. In print names stay on one line; one longer than 24 characters may wrap,
       and a word too long for the column breaks, so that the table keeps to the page. -->
  <xsl:template name="name-cell">
    <xsl:param name="value"/>
    <xsl:param name="class">name</xsl:param>
    <td>
      <xsl:attribute name="class">
        <xsl:value-of select="$class"/>
        <xsl:if test="string-length($value) &gt; 24"> long</xsl:if>
      </xsl:attribute>
      <xsl:value-of select="$value"/>
    </td>
  </xsl:template>

  <!-- A result whose boat has no single valid handicap on the race date: it has none (TCF
       9.999) or several (scored on the largest). Its place means nothing until they are mended,
       and every page and sheet says so should it be posted before. -->
  <xsl:template name="handicap-problem">
    <xsl:choose>
      <xsl:when test="number(@ValidHandicaps) &gt; 1">
        <xsl:value-of select="concat(@ValidHandicaps, ' valid handicaps')"/>
      </xsl:when>
      <xsl:when test="@ValidHandicaps or @TCF = '9.999'">no valid handicap</xsl:when>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="footer">
    <footer>
      <xsl:text>Produced by Sailtally on </xsl:text>
      <xsl:value-of select="/*/@ReportDate"/>
      <xsl:text> at </xsl:text>
      <xsl:value-of select="/*/@ReportTime"/>
    </footer>
  </xsl:template>

  <!-- A date in the short form of the computer that ran the report (05/03/2010, 3/5/10,
       2010-03-05, 05.03.10), written as the page's heading writes its dates: 05 Mar 2010.
       dayFirst says whether a date with the year last has its day before its month. -->
  <xsl:template name="page-date">
    <xsl:param name="date"/>
    <xsl:param name="dayFirst" select="true()"/>
    <xsl:variable name="t" select="translate(normalize-space($date), '.- ', '///')"/>
    <xsl:variable name="a" select="substring-before($t, '/')"/>
    <xsl:variable name="b" select="substring-before(substring-after($t, '/'), '/')"/>
    <xsl:variable name="c" select="substring-after(substring-after($t, '/'), '/')"/>
    <xsl:variable name="yearFirst" select="string-length($a) = 4"/>
    <xsl:variable name="d">
      <xsl:choose>
        <xsl:when test="$yearFirst"><xsl:value-of select="$c"/></xsl:when>
        <xsl:when test="$dayFirst"><xsl:value-of select="$a"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="$b"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="m">
      <xsl:choose>
        <xsl:when test="$yearFirst or $dayFirst"><xsl:value-of select="$b"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="$a"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="y">
      <xsl:choose>
        <xsl:when test="$yearFirst"><xsl:value-of select="$a"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="$c"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:choose>
      <xsl:when test="not(number($d) &gt;= 1 and number($d) &lt;= 31 and number($m) &gt;= 1 and
                      number($m) &lt;= 12 and number($y) &gt;= 0)">
        <xsl:value-of select="$date"/>
      </xsl:when>
      <xsl:otherwise>
        <xsl:value-of select="format-number($d, '00')"/>
        <xsl:text> </xsl:text>
        <xsl:value-of select="substring('JanFebMarAprMayJunJulAugSepOctNovDec', 3 * $m - 2, 3)"/>
        <xsl:text> </xsl:text>
        <xsl:choose>
          <xsl:when test="string-length($y) &gt; 2"><xsl:value-of select="$y"/></xsl:when>
          <xsl:when test="number($y) &lt; 30"><xsl:value-of select="2000 + $y"/></xsl:when>
          <xsl:otherwise><xsl:value-of select="1900 + $y"/></xsl:otherwise>
        </xsl:choose>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- The page heading: club, series, race and date, and what the page is. -->
  <xsl:template name="heading">
    <xsl:param name="kind"/>
    <header>
      <xsl:if test="normalize-space(/*/@Organisation)">
        <p class="organisation"><xsl:value-of select="/*/@Organisation"/></p>
      </xsl:if>
      <h1><xsl:value-of select="/*/@Series"/></h1>
      <p class="race">
        <xsl:value-of select="/*/@Race"/>
        <xsl:text> · </xsl:text>
        <xsl:value-of select="/*/@ScheduleDate"/>
        <xsl:if test="normalize-space(/*/@RaceId)">
          <xsl:text> · </xsl:text>
          <xsl:value-of select="/*/@RaceId"/>
        </xsl:if>
      </p>
      <p class="kind"><xsl:value-of select="$kind"/></p>
    </header>
  </xsl:template>

  <xsl:template name="style">
    <style>
      :root { color-scheme: light; }
      body { font-family: "Segoe UI", "Helvetica Neue", Arial, sans-serif; font-size: 10.5pt;
             color: #1d2733; background: #fff; margin: 1.5em auto; padding: 0 1em;
             max-width: 72em; line-height: 1.35; overflow-wrap: break-word; }
      header { border-bottom: 3px solid #1f4e79; margin-bottom: 1em; }
      .organisation { margin: 0; color: #1f4e79; font-weight: 600; letter-spacing: .03em; }
      h1 { margin: .1em 0; font-size: 1.7em; color: #12304d; }
      h2 { margin: 1.4em 0 .3em; font-size: 1.25em; color: #12304d;
           border-bottom: 1px solid #c9d3dd; padding-bottom: .15em; }
      .race, .kind { margin: .2em 0; }
      .kind { color: #4d5d6c; font-style: italic; margin-bottom: .6em; }
      .start { font-weight: normal; font-size: .85em; color: #4d5d6c; }
      nav.index ul { list-style: none; padding: 0; margin: .5em 0 1em; }
      nav.index li { display: inline-block; margin: 0 1em .3em 0; }
      nav.index a { color: #1f4e79; text-decoration: none; font-weight: 600; }
      nav.index a:hover { text-decoration: underline; }
      .scroll { overflow-x: auto; margin: .6em 0 1em; }
      table { border-collapse: collapse; width: 100%; }
      caption { text-align: left; font-weight: 600; padding: .2em 0; color: #1f4e79; }
      th, td { padding: .25em .5em; border-bottom: 1px solid #dde3e9; text-align: left;
               vertical-align: top; background: #fff; }
      thead { display: table-header-group; }
      thead th { background: #eef2f6; border-bottom: 2px solid #9fb1c3; font-weight: 600;
                 overflow-wrap: normal; }
      tbody tr:nth-child(even) td { background: #f8fafb; }
      .num { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
      .sail, .time { white-space: nowrap; }
      .boat { font-weight: 600; }
      /* A name longer than any boat's usually is, or a note, may break inside a word rather
         than widen its table. */
      .long, .notes { overflow-wrap: anywhere; }
      .total, .points { font-weight: 600; }
      /* The total of the standings stands at the end of its row, or on a narrow screen next to
         the boat, in view as the page opens. */
      .narrow-only { display: none; }
      .date { font-weight: normal; font-size: .85em; color: #4d5d6c; white-space: nowrap; }
      .comment, .footnote, .note { margin: .4em 0; }
      .footnote { color: #33414f; }
      .none { color: #6b7886; font-style: italic; }
      .flag { color: #a4161a; font-weight: 700; }
      tr.nohcp td { color: #a4161a; }
      .sheet td { height: 9mm; vertical-align: middle; }
      .sheet td.blank { min-width: 6em; }
      .sheet-class header { margin-top: 1.5em; }
      .sheet-class:first-child header { margin-top: 0; }
      footer { margin-top: 2em; padding-top: .4em; border-top: 1px solid #c9d3dd;
               font-size: .85em; color: #6b7886; }
      @media screen and (max-width: 40em) {
        body { margin: .5em auto; padding: 0 .5em; }
        th, td { padding: .2em .35em; }
        /* The table scrolls inside its section; place and boat stay at the left. A column kept
           at the right would cover the columns scrolled under it. */
        .scroll th.pos, .scroll td.pos { position: sticky; left: 0; z-index: 1;
          width: 2.4em; min-width: 2.4em; max-width: 2.4em; box-sizing: border-box; }
        .standings .boat, .results .boat { position: sticky; left: 2.4em; z-index: 1;
          max-width: 8em; }
        .entries .boat:first-child { position: sticky; left: 0; z-index: 1; max-width: 8em; }
        .narrow-only { display: table-cell; }
        .wide-only { display: none; }
        /* Names and notes wrap rather than outgrow the room beside the kept columns, so that
           scrolling brings each whole into view; but never to a word a line. */
        .name, .notes { min-width: 7em; }
        .standings th.race { white-space: normal; }
      }
      @page { margin: 10mm; }
      @media print {
        body { margin: 0; padding: 0; max-width: none; font-size: 7.5pt; line-height: 1.25; }
        /* One line per boat: names of up to 24 characters fit the width of A4 and Letter. */
        .boat, .name { white-space: nowrap; }
        .long { white-space: normal; }
        thead th { white-space: nowrap; }
        .notes { overflow-wrap: break-word; }
        nav.index { display: none; }
        /* A class heading stays with the first rows of its table; a long class continues on
           the next page under the table's headings. */
        h2, .comment { break-after: avoid-page; }
        h2 { margin-top: 1em; }
        header, caption, thead { break-after: avoid-page; }
        tbody tr:first-child { break-before: avoid-page; }
        th, td { padding: .12em .25em; }
        tr { break-inside: avoid-page; }
        .scroll { overflow: visible; margin: .3em 0 .6em; }
        .sheet-class + .sheet-class { break-before: page; }
        .sheet-class header { margin-top: 0; }
        .sheet { font-size: 10pt; }
        .sheet td { height: 9.5mm; }
        footer { break-before: avoid-page; margin-top: 1em; }
        tbody tr:nth-child(even) td { background: none; }
      }
    </style>
  </xsl:template>
</xsl:stylesheet>
