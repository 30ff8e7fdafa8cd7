<?xml version="1.0" encoding="UTF-8"?>
<!--
  Any report as plain tables for the spreadsheet program: one header row, then one row per
  entry, result or boat in the standings, the class in the first column.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" doctype-system="about:legacy-compat"/>
  <xsl:param name="ProgPath"/>

  <xsl:template match="/">
    <html lang="en">
      <head>
        <title>
          <xsl:value-of select="*/@Series"/>
          <xsl:text> – </xsl:text>
          <xsl:value-of select="*/@Race"/>
        </title>
      </head>
      <body>
        <xsl:apply-templates select="RaceEntries | Sailtally"/>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="RaceEntries">
    <table>
      <tr>
        <th>Class</th><th>Boat</th><th>Type</th><th>Sail no</th><th>Sail number</th>
        <th>Entrant</th><th>Series</th><th>TCF</th><th>Draft</th><th>LOA</th>
      </tr>
      <xsl:for-each select="ClassList/Entry">
        <tr>
          <td><xsl:value-of select="../@Class"/></td>
          <td><xsl:value-of select="@BoatName"/></td>
          <td><xsl:value-of select="@BoatType"/></td>
          <td><xsl:value-of select="@SailNo"/></td>
          <td><xsl:value-of select="@FullSailNo"/></td>
          <td><xsl:value-of select="@Entrant"/></td>
          <td><xsl:value-of select="@SeriesEntrant"/></td>
          <td><xsl:value-of select="@TCF"/></td>
          <td><xsl:value-of select="@Draft"/></td>
          <td><xsl:value-of select="@LOA"/></td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>

  <xsl:template match="Sailtally">
    <xsl:if test="ClassResults/SeriesResult">
      <table>
        <xsl:for-each select="ClassResults[SeriesResult]">
          <xsl:if test="position() &gt; 1"><tr><td></td></tr></xsl:if>
          <tr>
            <th>Class</th><th>Position</th><th>Boat</th><th>Sail no</th>
            <xsl:for-each select="Race">
              <th><xsl:value-of select="@Name"/></th>
            </xsl:for-each>
            <th>Total</th>
          </tr>
          <xsl:for-each select="SeriesResult">
            <tr>
              <td><xsl:value-of select="../@Class"/></td>
              <td><xsl:value-of select="@Position"/></td>
              <td><xsl:value-of select="@BoatName"/></td>
              <td><xsl:value-of select="@SailNo"/></td>
              <xsl:for-each select="Score">
                <td><xsl:value-of select="@Pts"/></td>
              </xsl:for-each>
              <td><xsl:value-of select="@Points"/></td>
            </tr>
          </xsl:for-each>
        </xsl:for-each>
      </table>
    </xsl:if>
    <xsl:if test="ClassResults/Result">
      <xsl:if test="ClassResults/SeriesResult"><p></p></xsl:if>
      <table>
        <tr>
          <th>Class</th><th>Position</th><th>Boat</th><th>Type</th><th>Sail no</th>
          <th>Helm</th><th>TCF</th><th>Finish</th><th>Elapsed</th><th>Corrected</th>
          <th>Points</th><th>Status</th><th>Notes</th>
        </tr>
        <xsl:for-each select="ClassResults/Result">
          <tr>
            <td><xsl:value-of select="../@Class"/></td>
            <td><xsl:value-of select="@Position"/></td>
            <td><xsl:value-of select="@BoatName"/></td>
            <td><xsl:value-of select="@BoatType"/></td>
            <td><xsl:value-of select="@SailNo"/></td>
            <td><xsl:value-of select="@Skipper"/></td>
            <td><xsl:value-of select="@TCF"/></td>
            <td><xsl:value-of select="@Finish"/></td>
            <td><xsl:value-of select="@Elapsed"/></td>
            <td><xsl:value-of select="@Corrected"/></td>
            <td><xsl:value-of select="@Points"/></td>
            <td><xsl:value-of select="@Status"/></td>
            <td><xsl:value-of select="normalize-space(@Notes)"/></td>
          </tr>
        </xsl:for-each>
      </table>
    </xsl:if>
  </xsl:template>
</xsl:stylesheet>
