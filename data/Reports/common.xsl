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

  <xsl:template name="footer">
    <footer>
      <xsl:text>Produced by Sailtally on </xsl:text>
      <xsl:value-of select="/*/@ReportDate"/>
      <xsl:text> at </xsl:text>
      <xsl:value-of select="/*/@ReportTime"/>
    </footer>
  </xsl:template>

  <xsl:template name="style">
    <style>
      :root { color-scheme: light; }
      body { font-family: "Segoe UI", "Helvetica Neue", Arial, sans-serif; font-size: 10.5pt;
             color: #1d2733; background: #fff; margin: 1.5em auto; padding: 0 1em;
             max-width: 72em; line-height: 1.35; }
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
      table { border-collapse: collapse; margin: .6em 0 1em; width: 100%; }
      caption { text-align: left; font-weight: 600; padding: .2em 0; color: #1f4e79; }
      th, td { padding: .25em .5em; border-bottom: 1px solid #dde3e9; text-align: left;
               vertical-align: top; }
      thead th { background: #eef2f6; border-bottom: 2px solid #9fb1c3; font-weight: 600; }
      tbody tr:nth-child(even) td { background: #f8fafb; }
      .num { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
      .boat { font-weight: 600; }
      .total, .points { font-weight: 600; }
      .date { font-weight: normal; font-size: .85em; color: #4d5d6c; }
      .comment, .footnote, .note { margin: .4em 0; }
      .footnote { color: #33414f; }
      .none { color: #6b7886; font-style: italic; }
      .sheet td { height: 1.9em; }
      .sheet td.blank { min-width: 6em; }
      footer { margin-top: 2em; padding-top: .4em; border-top: 1px solid #c9d3dd;
               font-size: .85em; color: #6b7886; }
      @media print {
        body { margin: 0; max-width: none; font-size: 9.5pt; }
        nav.index { display: none; }
        section.class { break-inside: avoid-page; }
        .sheet-class { break-after: page; }
        tbody tr:nth-child(even) td { background: none; }
      }
    </style>
  </xsl:template>
</xsl:stylesheet>
